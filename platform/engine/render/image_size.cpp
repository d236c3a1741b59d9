/*
 * Reads the size from an encoded image's leading bytes, trying PNG first and then JPEG. Each
 * reader checks the length before it touches a field, and the declared numbers are returned as
 * they stand, zero included.
 */
#include "engine/render/image_size.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The caller must ensure that `at + count` lies within `bytes`. The bytes 0x01 0x02 give 258;
// beyond four, the earliest would be shifted out.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8) | bytes[at + i];
    }
    return value;
}

std::optional<EncodedImageHeader> ReadPng(std::span<const std::uint8_t> bytes) {
    // The signature, then the IHDR chunk: length, "IHDR", width, height.
    constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach the end of the height: 8 of signature, then four fields of 4. Testing this
    // first keeps the reads after it in bounds.
    if (bytes.size() < 24 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()) ||
        BigEndian(bytes, 12, 4) != 0x49484452u) {
        return std::nullopt;
    }
    return EncodedImageHeader{EncodedImageHeader::Format::Png, BigEndian(bytes, 16, 4),
                              BigEndian(bytes, 20, 4)};
}

// Walks the markers up to the first start-of-frame, which holds the size.
std::optional<EncodedImageHeader> ReadJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xff) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        const std::size_t length = BigEndian(bytes, at + 2, 2);
        // The three excluded markers lie inside the range but do not start a frame.
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            // Length (2), precision (1), height (2) and width (2) make 7; height comes before
            // width.
            if (length < 7 || at + 9 > bytes.size()) {
                return std::nullopt;
            }
            return EncodedImageHeader{EncodedImageHeader::Format::Jpeg, BigEndian(bytes, at + 7, 2),
                                      BigEndian(bytes, at + 5, 2)};
        }
        if (length < 2) {
            return std::nullopt;
        }
        // The length counts its own two bytes but not the marker's: from 2, a length of 16 leads
        // to 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<EncodedImageHeader> ReadImageHeader(std::span<const std::uint8_t> bytes) {
    if (auto png = ReadPng(bytes)) {
        return png;
    }
    return ReadJpeg(bytes);
}

}  // namespace engine
