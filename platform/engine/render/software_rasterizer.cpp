/*
 * Drawing calls turn float or texture coordinates into integer pixel areas and hand them to the
 * raster blitters, which write into the target's buffer. Clear merely records a colour; each
 * drawing call that gets as far as blitting settles it first, either by writing it or, for an
 * image that hides the whole target, by dropping it. Texture copies are cached by uid and pruned
 * in EndFrame.
 */
#include "engine/render/software_rasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Pixel coordinates far outside any target are pinned here before they become integers
// (callers have refused NaN).
constexpr double kFarAway = 1 << 26;

// Lower edges round down and upper edges up, so a box made from both contains every pixel touched.
// The pinning keeps the integer cast defined, and the difference of two results, at most 2^27,
// still fits an int.
int ToPixel(double v, bool roundUp) {
    v = std::clamp(roundUp ? std::ceil(v) : std::floor(v), -kFarAway, kFarAway);
    return static_cast<int>(v);
}

// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2. Infinities end up pinned as well.
int TruncatedPixel(float v) {
    return static_cast<int>(std::clamp(static_cast<double>(v), -kFarAway, kFarAway));
}

}  // namespace

// The colour's alpha is ignored and the target becomes opaque. A second clear before any drawing
// replaces the first.
void SoftwareRasterizer::Clear(raster::Rgba8 color) {
    // Held back: when the first thing drawn covers every pixel opaquely (a full-screen
    // background), the clear would only be painted over.
    pendingClear_ = raster::PackArgb(255, color.r, color.g, color.b);
}

void SoftwareRasterizer::FlushClear() {
    if (pendingClear_) {
        raster::Clear(target_, *pendingClear_);
        pendingClear_.reset();
    }
}

// Has to be strict: a wrong true would leave the previous frame's pixels showing, while a needless
// false costs one clear. On an 800x600 target, a dest of x -10 and width 820 passes horizontally,
// as it ends at 810. The sums are widened so that large rectangles cannot overflow.
bool SoftwareRasterizer::CoversTarget(const raster::RasterImage& image, raster::IntRect source,
                                      raster::IntRect dest, raster::Rgba8 tint) const {
    if (tint.a != 255 || dest.x > 0 || dest.y > 0 ||
        static_cast<long long>(dest.x) + dest.w < target_.width ||
        static_cast<long long>(dest.y) + dest.h < target_.height || source.w <= 0 ||
        source.h <= 0 || source.x < 0 || source.y < 0 || source.x + source.w > image.width() ||
        source.y + source.h > image.height()) {
        return false;
    }
    for (int y = source.y; y < source.y + source.h; ++y) {
        // One row whose opaque run does not span all the source columns is enough to keep the
        // clear.
        const raster::RasterImage::RowRun& run = image.Run(y);
        if (!run.opaque || run.begin > source.x || run.end < source.x + source.w) {
            return false;
        }
    }
    return true;
}

void SoftwareRasterizer::Fill(raster::IntRect area, raster::Rgba8 color) {
    FlushClear();
    raster::Fill(target_, area, color);
}

void SoftwareRasterizer::DrawImage(const std::shared_ptr<Texture2D>& texture,
                                   raster::IntRect source, raster::IntRect dest, bool flipX,
                                   bool flipY, raster::Rgba8 tint) {
    const raster::RasterImage& image = ImageFor(texture);
    if (pendingClear_ && CoversTarget(image, source, dest, tint)) {
        // With the pending clear dropped, the FlushClear below does nothing.
        pendingClear_.reset();
    }
    FlushClear();
    raster::BlitScaled(target_, image, source, dest, flipX, flipY, tint);
}

void SoftwareRasterizer::DrawImageQuad(const std::shared_ptr<Texture2D>& texture,
                                       raster::IntRect source, Vec2 topLeft, Vec2 topRight,
                                       Vec2 bottomLeft, raster::Rgba8 tint) {
    if (source.w <= 0 || source.h <= 0) {
        return;
    }
    // Screen position of texel (u, v): topLeft + (u - source.x) * ex + (v - source.y) * ey.
    double exX = (static_cast<double>(topRight.x) - topLeft.x) / source.w;
    double exY = (static_cast<double>(topRight.y) - topLeft.y) / source.w;
    double eyX = (static_cast<double>(bottomLeft.x) - topLeft.x) / source.h;
    double eyY = (static_cast<double>(bottomLeft.y) - topLeft.y) / source.h;
    // An infinite or NaN corner makes det non-finite, so the check below also keeps such values
    // away from ToPixel.
    double det = exX * eyY - eyX * exY;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) {
        return;  // collapsed to a line or a point: nothing covers a pixel centre
    }
    // The inverse of the mapping above: u = a*x + c*y + tx and v = b*x + d*y + ty. A 10x10 source
    // at 0,0 drawn 20x20 at (100, 50) has det 4, a 0.5 and tx -50, so x 110 reads u 5.
    raster::TexelMapping m;
    m.a = eyY / det;
    m.c = -eyX / det;
    m.b = -exY / det;
    m.d = exX / det;
    m.tx = source.x - m.a * topLeft.x - m.c * topLeft.y;
    m.ty = source.y - m.b * topLeft.x - m.d * topLeft.y;
    // The fourth corner follows from the other three, and the box must include it once the quad is
    // rotated or sheared.
    Vec2 bottomRight = topRight + bottomLeft - topLeft;
    float minX = std::min({topLeft.x, topRight.x, bottomLeft.x, bottomRight.x});
    float maxX = std::max({topLeft.x, topRight.x, bottomLeft.x, bottomRight.x});
    float minY = std::min({topLeft.y, topRight.y, bottomLeft.y, bottomRight.y});
    float maxY = std::max({topLeft.y, topRight.y, bottomLeft.y, bottomRight.y});
    int x0 = ToPixel(minX, false);
    int y0 = ToPixel(minY, false);
    raster::IntRect bounds{x0, y0, ToPixel(maxX, true) - x0, ToPixel(maxY, true) - y0};
    FlushClear();
    raster::BlitMapped(target_, ImageFor(texture), source, m, bounds, tint);
}

void SoftwareRasterizer::FillTriangle(const std::array<Vec2, 3>& corners,
                                      const std::array<raster::Rgba8, 3>& colors) {
    std::array<raster::TriangleVertex, 3> v;
    for (std::size_t i = 0; i < 3; ++i) {
        // Clamping lets NaN through, and casting it to int is undefined, so the whole triangle is
        // skipped. The pending clear stays held back.
        if (std::isnan(corners[i].x) || std::isnan(corners[i].y)) {
            return;
        }
        v[i] = {TruncatedPixel(corners[i].x), TruncatedPixel(corners[i].y), colors[i]};
    }
    FlushClear();
    raster::FillTriangle(target_, v[0], v[1], v[2]);
}

void SoftwareRasterizer::EndFrame() {
    // A frame in which nothing was drawn still has to show its clear colour.
    FlushClear();
    std::erase_if(images_, [](const auto& item) { return item.second.source.expired(); });
}

// The copy is made once per uid, so later changes to the same texture's surface are not picked up.
// The texture must not be null.
const raster::RasterImage& SoftwareRasterizer::ImageFor(const std::shared_ptr<Texture2D>& texture) {
    auto it = images_.find(texture->uid());
    if (it == images_.end()) {
        SDL_Surface* s = texture->surface();  // ARGB8888, as Texture2D keeps it
        bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
        auto image = std::make_unique<raster::RasterImage>(
            static_cast<const std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
        if (locked) {
            SDL_UnlockSurface(s);
        }
        it = images_.emplace(texture->uid(), CachedImage{texture, std::move(image)}).first;
    }
    return *it->second.image;
}

}  // namespace engine
