/*
 * Recognises encoded sound data and works out how long it plays. FromFile reads a size-limited
 * file and passes it to FromMemory, which tries the Ogg header parse first and SDL's WAV loader
 * second, then copies the encoded bytes into a new clip. Whichever parser returns a length also
 * decides that the format is accepted.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"
#include "engine/core/whole_file.h"

#include <SDL.h>

#include <cstring>
#include <optional>

namespace engine {
namespace {

// Ids count up from 1 and are not reused, so a cache keyed by uid cannot take a new clip for a
// destroyed one.
std::uint64_t NextUid() {
    static std::uint64_t next = 1;
    return next++;
}

std::optional<double> WavLength(std::span<const std::uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        return std::nullopt;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length) == nullptr) {
        return std::nullopt;
    }
    SDL_FreeWAV(buffer);
    // For 44100 Hz stereo 16-bit sound this is 44100 * 2 * 2 = 176400, so 352800 decoded bytes
    // last 2 seconds.
    double bytesPerSecond =
        static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8.0);
    if (bytesPerSecond <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(length) / bytesPerSecond;
}

// Goes from the highest byte down to p[0]: the hex bytes 44 AC 00 00 give 0xAC44, which is 44100.
std::uint64_t ReadLe(const std::uint8_t* p, int count) {
    std::uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

// Ogg Vorbis: the sample rate from the identification header, the sample count from the
// granule position of the last page.
std::optional<double> OggLength(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kCapture[] = {'O', 'g', 'g', 'S'};
    static constexpr std::uint8_t kVorbisId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    if (bytes.size() < 58 || std::memcmp(bytes.data(), kCapture, 4) != 0) {
        return std::nullopt;
    }
    std::size_t segments = bytes[26];
    // The page header is 27 bytes plus a table of `segments` bytes, so with one segment the packet
    // starts at 28. The check below covers the packet's first 16 bytes, which end with the 4-byte
    // rate at offset 12.
    std::size_t packet = 27 + segments;
    if (packet + 16 > bytes.size() || std::memcmp(bytes.data() + packet, kVorbisId, 7) != 0) {
        return std::nullopt;
    }
    auto rate = static_cast<double>(ReadLe(bytes.data() + packet + 12, 4));
    if (rate <= 0) {
        return std::nullopt;
    }
    // Searches backwards so that the first match is the last page. Starting 14 bytes before the
    // end keeps the 8-byte granule at i + 6 within the data. A granule of 88200 at rate 44100
    // gives 2 seconds.
    for (std::size_t i = bytes.size() - 14; i > 0; --i) {
        if (std::memcmp(bytes.data() + i, kCapture, 4) == 0) {
            auto granule = static_cast<double>(ReadLe(bytes.data() + i + 6, 8));
            return granule / rate;
        }
    }
    return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::vector<std::uint8_t> bytes, std::string name, double lengthSeconds)
    : bytes_(std::move(bytes)), name_(std::move(name)), length_(lengthSeconds), uid_(NextUid()) {}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::span<const std::uint8_t> bytes,
                                                 std::string name) {
    std::optional<double> length = OggLength(bytes);
    if (!length) {
        length = WavLength(bytes);
    }
    if (!length) {
        Log::Error("The sound '" + name + "' is neither WAV nor Ogg Vorbis data.");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                                       std::move(name), *length);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    std::string error;
    auto bytes = ReadWholeFile(path, kMaxFileBytes, error);
    if (!bytes) {
        Log::Error("Could not read the sound file '" + path + "': " + error);
        return nullptr;
    }
    return FromMemory({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, path);
}

}  // namespace engine
