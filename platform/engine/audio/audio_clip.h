#pragma once
// A sound as a shared asset: the encoded bytes of a WAV or Ogg Vorbis file and its length. The
// mixer backend decodes it on first play; headless runs only need the length.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "engine/core/asset.h"

namespace engine {

class AudioClip : public Asset {
  public:
    AudioClip(std::vector<std::uint8_t> bytes, std::string name, double lengthSeconds);

    // nullptr (logged, naming the clip) when the data is neither WAV nor Ogg Vorbis.
    static std::shared_ptr<AudioClip> FromMemory(std::span<const std::uint8_t> bytes,
                                                 std::string name);
    // The same for a file of at most kMaxFileBytes; nullptr (logged) when it cannot be read.
    static std::shared_ptr<AudioClip> FromFile(const std::string& path);
    // Minutes of uncompressed stereo sound.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    const std::string& name() const { return name_; }
    double length() const { return length_; }  // seconds
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::uint64_t uid() const { return uid_; }

  private:
    std::vector<std::uint8_t> bytes_;
    std::string name_;
    double length_ = 0.0;
    std::uint64_t uid_ = 0;
};

}  // namespace engine
