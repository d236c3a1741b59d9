#pragma once
// Span-based drawing of fills and images into 32-bit ARGB pixels: integer maths, clipped to the
// buffer row by row, so any rectangle or mapping (off-screen, huge, empty) is safe to pass.

#include "engine/render/raster_image.h"
#include "engine/render/raster_pixels.h"

namespace engine::raster {

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Writes `argb` to every pixel.
void Clear(const PixelBuffer& target, std::uint32_t argb);

// `color` over the pixels of `area`: written outright when opaque, blended otherwise.
void Fill(const PixelBuffer& target, IntRect area, Rgba8 color);

// The pixels `source` of `image` stretched over `dest` with nearest-neighbour sampling (column j
// of `dest` reads source column (j * step + step / 2) >> 16, step = 65536 * source.w / dest.w),
// mirrored after stretching when asked, times `tint`, over the target.
void BlitScaled(const PixelBuffer& target, const RasterImage& image, IntRect source, IntRect dest,
                bool flipX, bool flipY, Rgba8 tint);

// Target pixel (x, y) to image texel coordinates: u = a*x + c*y + tx, v = b*x + d*y + ty.
struct TexelMapping {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// Every target pixel of `bounds` whose centre maps into `source` takes the texel it lands on
// (nearest neighbour) times `tint`, over the target: rotated, mirrored or sheared images.
void BlitMapped(const PixelBuffer& target, const RasterImage& image, IntRect source,
                const TexelMapping& toTexel, IntRect bounds, Rgba8 tint);

}  // namespace engine::raster
