#pragma once
// A TrueType font as a shared asset. It keeps the font file's bytes (from a file or from memory,
// as asset bundles hand them over) and opens one face per pixel size on demand.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "engine/core/asset.h"

struct _TTF_Font;

namespace engine {

class Font : public Asset {
  public:
    Font(std::vector<std::uint8_t> bytes, std::string name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // nullptr (logged) when the data is not a usable font.
    static std::shared_ptr<Font> FromMemory(std::span<const std::uint8_t> bytes, std::string name);
    // The same for a file of at most kMaxFileBytes; nullptr (logged) when it cannot be read.
    static std::shared_ptr<Font> FromFile(const std::string& path);
    // Fonts covering the largest scripts run to about 20 MiB.
    static constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;
    // The font used when a text names none (DejaVu Sans from fonts-dejavu-core); nullptr when
    // it is not installed.
    static std::shared_ptr<Font> Default();
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    const std::string& name() const { return name_; }
    std::uint64_t uid() const { return uid_; }
    // The face at `pixelSize` (clamped to 1..512), or nullptr if it cannot be opened.
    _TTF_Font* Face(int pixelSize);
    // The width in pixels of `text` on one line at `pixelSize`, as it is drawn; 0 when the face
    // cannot be opened or the text is empty.
    int TextWidth(int pixelSize, const std::string& text);

  private:
    std::vector<std::uint8_t> bytes_;
    std::string name_;
    std::uint64_t uid_ = 0;
    std::map<int, _TTF_Font*> faces_;
};

}  // namespace engine
