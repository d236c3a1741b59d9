#pragma once
// Pixel arithmetic of the software rasteriser. Pixels are 32-bit ARGB (alpha in the top byte),
// the layout of the software target's surface. Source images are premultiplied; the target
// keeps straight colour over an opaque background, where "over" gives the same result.

#include <cstddef>
#include <cstdint>

namespace engine::raster {

// A view of 32-bit pixels, rows from the top. `stride` counts pixels, not bytes.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    std::uint32_t* Row(int y) const {
        return pixels + static_cast<std::ptrdiff_t>(y) * static_cast<std::ptrdiff_t>(stride);
    }
};

// A straight (not premultiplied) colour, one byte per channel.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool IsOpaqueWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
    friend bool operator==(Rgba8, Rgba8) = default;
};

// x * y / 255, rounded to nearest, for bytes.
constexpr std::uint32_t Mul255(std::uint32_t x, std::uint32_t y) {
    std::uint32_t t = x * y + 128u;
    return (t + (t >> 8)) >> 8;
}

constexpr std::uint32_t PackArgb(std::uint32_t a, std::uint32_t r, std::uint32_t g,
                                 std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// The colour premultiplied by its alpha, packed as ARGB.
constexpr std::uint32_t Premultiplied(Rgba8 c) {
    return PackArgb(c.a, Mul255(c.r, c.a), Mul255(c.g, c.a), Mul255(c.b, c.a));
}

// Every byte of `argb` times `k`/255, rounded; two channels per multiply.
constexpr std::uint32_t ScaleBytes(std::uint32_t argb, std::uint32_t k) {
    std::uint32_t rb = (argb & 0x00ff00ffu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t ag = ((argb >> 8) & 0x00ff00ffu) * k + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return ag | rb;
}

// Premultiplied `src` over `dst`: src + dst * (1 - src alpha).
constexpr std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    return src + ScaleBytes(dst, 255u - (src >> 24));
}

// A premultiplied pixel times a premultiplied tint, channel by channel.
constexpr std::uint32_t Modulate(std::uint32_t argb, std::uint32_t tint) {
    return PackArgb(
        Mul255(argb >> 24, tint >> 24), Mul255((argb >> 16) & 0xffu, (tint >> 16) & 0xffu),
        Mul255((argb >> 8) & 0xffu, (tint >> 8) & 0xffu), Mul255(argb & 0xffu, tint & 0xffu));
}

}  // namespace engine::raster
