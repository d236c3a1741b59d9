#pragma once
// Draws straight into a software target's pixels with the span blitters of raster_*.h, much
// faster than SDL's software renderer for what the engine draws (sprites, strokes, panels). It
// keeps one premultiplied copy of each texture it has drawn, made on first use and dropped once
// the texture is gone. Coordinates are pixels with y DOWN (SDL's). Main thread only.

#include "engine/core/math.h"
#include "engine/render/raster_blit.h"
#include "engine/render/raster_triangle.h"
#include "engine/render/texture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace engine {

class SoftwareRasterizer {
  public:
    explicit SoftwareRasterizer(raster::PixelBuffer target) : target_(target) {}

    // Clears at the first drawing that does not cover the whole target opaquely, or at EndFrame.
    void Clear(raster::Rgba8 color);
    // Does a clear still held back; anything that reaches the pixels by another way (SDL's
    // renderer, a read) calls it first.
    void FlushClear();
    void Fill(raster::IntRect area, raster::Rgba8 color);
    // `source` (texture pixels) stretched over `dest`, mirrored when asked.
    void DrawImage(const std::shared_ptr<Texture2D>& texture, raster::IntRect source,
                   raster::IntRect dest, bool flipX, bool flipY, raster::Rgba8 tint);
    // `source` over the parallelogram given by where the source's top left, top right and
    // bottom left corners land (any rotation, mirror or shear).
    void DrawImageQuad(const std::shared_ptr<Texture2D>& texture, raster::IntRect source,
                       Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, raster::Rgba8 tint);
    // Corners in pixels (fractions are cut toward zero, as SDL does).
    void FillTriangle(const std::array<Vec2, 3>& corners,
                      const std::array<raster::Rgba8, 3>& colors);

    // Ends the frame's drawing (a clear still held back is done now) and drops the copies of
    // textures that no longer exist.
    void EndFrame();
    std::size_t cachedImageCount() const { return images_.size(); }

  private:
    struct CachedImage {
        std::weak_ptr<Texture2D> source;
        std::unique_ptr<raster::RasterImage> image;
    };
    const raster::RasterImage& ImageFor(const std::shared_ptr<Texture2D>& texture);
    bool CoversTarget(const raster::RasterImage& image, raster::IntRect source,
                      raster::IntRect dest, raster::Rgba8 tint) const;

    raster::PixelBuffer target_;
    std::optional<std::uint32_t> pendingClear_;
    std::unordered_map<std::uint64_t, CachedImage> images_;
};

}  // namespace engine
