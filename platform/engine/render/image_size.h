#pragma once
// The pixel size an encoded image declares in its header, read without decoding it, so that an
// image too big to decode is refused before the decoder allocates for it.

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct EncodedImageHeader {
    enum class Format { Png, Jpeg };
    Format format = Format::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The format and size of a PNG or JPEG image; nullopt for any other bytes, or a header cut short.
std::optional<EncodedImageHeader> ReadImageHeader(std::span<const std::uint8_t> bytes);

}  // namespace engine
