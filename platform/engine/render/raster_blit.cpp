/*
 * Fills rectangles and draws images into a 32-bit pixel buffer. The blits clip the source to the
 * image and the destination to the target, then choose a row loop compiled with or without
 * tinting. Upright stretches use a column table built once per call, while other mappings step
 * through texels in fixed point. Both loops work out what is visible before touching pixels, so
 * the per-pixel code has no bounds tests, and PixelWriter decides between replacing, blending and
 * skipping.
 */
#include "engine/render/raster_blit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine::raster {
namespace {

// Writes premultiplied pixels: opaque ones replace, transparent ones are skipped, the rest
// blend. `Tinted` multiplies each source pixel by the premultiplied tint first.
template <bool Tinted>
struct PixelWriter {
    std::uint32_t tint = 0;

    void Put(std::uint32_t& dst, std::uint32_t src) const {
        if constexpr (Tinted) {
            // Both factors are premultiplied, so the product is too, and its alpha picks the case
            // below.
            src = Modulate(src, tint);
        }
        std::uint32_t a = src >> 24;
        if (a == 255u) {
            dst = src;
        } else if (a != 0u) {
            dst = Over(src, dst);
        }
    }
};

// Edges are added in 64 bits because x + w can exceed an int. An empty overlap comes back as all
// zeros, which is why callers can test the width alone.
IntRect Intersect(IntRect r, int width, int height) {
    long long x0 = std::max<long long>(r.x, 0);
    long long y0 = std::max<long long>(r.y, 0);
    long long x1 = std::min<long long>(static_cast<long long>(r.x) + r.w, width);
    long long y1 = std::min<long long>(static_cast<long long>(r.y) + r.h, height);
    if (x1 <= x0 || y1 <= y0) {
        return {};
    }
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
            static_cast<int>(y1 - y0)};
}

// Stretch sampling: the source index of destination index k.
int Sample(long long k, long long step, int count, bool flip) {
    // Mirroring flips the destination index before sampling, so a flipped image uses the same
    // samples in reverse order.
    long long j = flip ? count - 1 - k : k;
    // The half step samples at the middle of each destination pixel. Two source pixels over four
    // give step 32768 and indices 0, 0, 1, 1. The largest sum stays below count * step, so the
    // index never reaches the source size.
    return static_cast<int>((j * step + step / 2) >> 16);
}

template <bool Tinted>
void ScaledRows(const PixelBuffer& target, const RasterImage& image, IntRect source, IntRect dest,
                IntRect visible, bool flipX, bool flipY, PixelWriter<Tinted> writer) {
    long long stepX = (static_cast<long long>(source.w) << 16) / dest.w;
    long long stepY = (static_cast<long long>(source.h) << 16) / dest.h;
    // A step of 65536 is one source pixel per destination pixel, which allows the direct path
    // without the column table.
    bool identityX = stepX == 65536 && !flipX;
    static std::vector<int> columns;  // reused: drawing is main-thread only
    columns.resize(static_cast<std::size_t>(visible.w));
    // Each row uses the same columns, so they are worked out once. Counting from dest.x rather
    // than visible.x keeps the sampling unchanged when the left side is clipped.
    for (int i = 0; i < visible.w; ++i) {
        columns[static_cast<std::size_t>(i)] =
            source.x + Sample(visible.x - dest.x + i, stepX, dest.w, flipX);
    }
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        int sy = source.y + Sample(y - dest.y, stepY, dest.h, flipY);
        const std::uint32_t* in = image.Row(sy);
        const RasterImage::RowRun& run = image.Run(sy);
        std::uint32_t* out = target.Row(y);
        if (identityX) {
            // Destination x reads source x + offset: only the row's visible run matters.
            int offset = source.x - dest.x;
            // With source.x 10 and dest.x 100 the offset is -90, so column 100 reads pixel 10. If
            // the row's run begins at 12, drawing starts at column 102.
            int x0 = std::max({visible.x, run.begin - offset, source.x - offset});
            int x1 =
                std::min({visible.x + visible.w, run.end - offset, source.x + source.w - offset});
            if (x0 >= x1) {
                continue;
            }
            // Untinted opaque pixels simply replace the target, so a plain copy gives the same
            // result as calling Put on each.
            if (!Tinted && run.opaque) {
                std::memcpy(out + x0, in + x0 + offset,
                            static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
                continue;
            }
            for (int x = x0; x < x1; ++x) {
                writer.Put(out[x], in[x + offset]);
            }
            continue;
        }
        // Here the run only rules out wholly transparent rows; in other rows Put skips transparent
        // pixels one by one.
        if (run.begin == run.end) {
            continue;
        }
        for (int i = 0; i < visible.w; ++i) {
            writer.Put(out[visible.x + i], in[columns[static_cast<std::size_t>(i)]]);
        }
    }
}

// C++ division rounds toward zero, but spans need rounding down: -7 / 2 gives -3 with a remainder,
// so the result is corrected to -4.
long long FloorDiv(long long n, long long d) {  // d > 0
    long long q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// Narrows the columns [lo, hi) to those k where start + k * step lies in [min, max].
void Confine(long long start, long long step, long long min, long long max, long long& lo,
             long long& hi) {
    // For start 5, step 3 and limits 10 to 20, lo becomes 2 (value 11) and hi becomes 6, as column
    // 5 lands exactly on 20.
    if (step > 0) {
        lo = std::max(lo, -FloorDiv(start - min, step));  // ceil((min - start) / step)
        hi = std::min(hi, FloorDiv(max - start, step) + 1);
    } else if (step < 0) {
        // With a falling value the limits swap roles: max decides the first column and min the
        // last.
        lo = std::max(lo, -FloorDiv(max - start, -step));
        hi = std::min(hi, FloorDiv(start - min, -step) + 1);
    } else if (start < min || start > max) {
        hi = lo;
    }
}

// To 16.16 fixed point, rounded (inline: no library call per row).
long long ToFixed(double v) {
    double scaled = v * 65536.0;
    return static_cast<long long>(scaled + (scaled < 0.0 ? -0.5 : 0.5));
}

template <bool Tinted>
void MappedRows(const PixelBuffer& target, const RasterImage& image, IntRect source,
                const TexelMapping& m, IntRect visible, PixelWriter<Tinted> writer) {
    // One column to the right changes u by a and v by b. Row starts are computed afresh from the
    // doubles, so rounding in the steps doesn't build up from row to row.
    long long stepU = ToFixed(m.a);
    long long stepV = ToFixed(m.b);
    // Texel coordinates in 16.16 fixed point; the span of each row is solved exactly in the
    // same integers, so the inner loop needs no bounds test.
    long long minU = static_cast<long long>(source.x) << 16;
    // The upper limit is inclusive: for x 0 and width 4 it is 262143, the last value that still
    // shifts down to texel 3.
    long long maxU = (static_cast<long long>(source.x + source.w) << 16) - 1;
    long long minV = static_cast<long long>(source.y) << 16;
    long long maxV = (static_cast<long long>(source.y + source.h) << 16) - 1;
    const std::uint32_t* texels = image.Row(0);
    // RasterImage packs its rows without gaps, so its width is also the distance between rows.
    const auto texelStride = static_cast<long long>(image.width());
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        // The half moves from the pixel's corner to its centre, the point that decides whether the
        // pixel is covered.
        double cx = visible.x + 0.5;
        double cy = y + 0.5;
        long long u = ToFixed(m.a * cx + m.c * cy + m.tx);
        long long v = ToFixed(m.b * cx + m.d * cy + m.ty);
        long long lo = 0;
        long long hi = visible.w;
        Confine(u, stepU, minU, maxU, lo, hi);
        Confine(v, stepV, minV, maxV, lo, hi);
        if (lo >= hi) {
            continue;
        }
        // Jumps to the first column inside the source; out is still indexed from visible.x.
        u += lo * stepU;
        v += lo * stepV;
        std::uint32_t* out = target.Row(y) + visible.x;
        for (long long x = lo; x < hi; ++x, u += stepU, v += stepV) {
            writer.Put(out[x], texels[(v >> 16) * texelStride + (u >> 16)]);
        }
    }
}

// Texel coordinates over `visible` must stay well inside 16.16 fixed point in 64 bits; a
// mapping that leaves it (an image shrunk far below a pixel, a collapsed quad) draws nothing.
bool FitsFixedPoint(const TexelMapping& m, IntRect visible) {
    constexpr double kLimit = 1099511627776.0;  // 2^40 texels
    // u and v are linear in x and y, so the four corners bound every pixel between them. Values
    // below 2^40 take under 2^56 after the shift to fixed point.
    for (double x : {static_cast<double>(visible.x), static_cast<double>(visible.x) + visible.w}) {
        for (double y :
             {static_cast<double>(visible.y), static_cast<double>(visible.y) + visible.h}) {
            double u = m.a * x + m.c * y + m.tx;
            double v = m.b * x + m.d * y + m.ty;
            if (!(std::fabs(u) < kLimit && std::fabs(v) < kLimit)) {
                return false;  // also false for NaN
            }
        }
    }
    return std::fabs(m.a) < kLimit && std::fabs(m.b) < kLimit;
}

// Writes the clipped rectangle back through `source`, so callers go on with the clipped one; false
// means nothing is left to draw.
bool ClipSource(const RasterImage& image, IntRect& source) {
    IntRect clipped = Intersect(source, image.width(), image.height());
    source = clipped;
    return source.w > 0 && source.h > 0;
}

}  // namespace

void Clear(const PixelBuffer& target, std::uint32_t argb) {
    // Only `width` pixels of each row are written, so any padding up to the stride keeps its
    // contents.
    for (int y = 0; y < target.height; ++y) {
        std::fill_n(target.Row(y), target.width, argb);
    }
}

void Fill(const PixelBuffer& target, IntRect area, Rgba8 color) {
    if (color.a == 0) {
        return;
    }
    // An empty overlap has height 0, so the loops below simply don't run.
    IntRect r = Intersect(area, target.width, target.height);
    std::uint32_t src = Premultiplied(color);
    if (color.a == 255) {
        for (int y = r.y; y < r.y + r.h; ++y) {
            std::fill_n(target.Row(y) + r.x, r.w, src);
        }
        return;
    }
    // Over, byte by byte: every channel (alpha too) is src + dst * (255 - alpha) / 255. In
    // 16-bit lanes this vectorises far better than the two-channels-per-word form.
    std::array<std::uint8_t, 16> pattern{};
    // Repeats the colour's four bytes. Blocks start at multiples of 16, so pattern[k] is the same
    // channel as bytes[i + k].
    for (std::size_t i = 0; i < pattern.size(); i += 4) {
        std::memcpy(pattern.data() + i, &src, 4);
    }
    const auto inv = static_cast<std::uint16_t>(255u - color.a);
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* bytes = reinterpret_cast<std::uint8_t*>(target.Row(y) + r.x);
        std::size_t count = static_cast<std::size_t>(r.w) * 4;
        for (std::size_t i = 0; i < count; i += 16) {
            // The last block may be shorter: a row of 5 pixels is 20 bytes, done as 16 and then 4.
            std::size_t n = std::min<std::size_t>(16, count - i);
            for (std::size_t k = 0; k < n; ++k) {
                // The largest product, 255 * 254 + 128 = 64898, fits in 16 bits. Together with the
                // next line this is the rounding of Mul255: byte 200 with inv 127 gives 100.
                auto t = static_cast<std::uint16_t>(bytes[i + k] * inv + 128u);
                bytes[i + k] = static_cast<std::uint8_t>(pattern[k] + ((t + (t >> 8)) >> 8));
            }
        }
    }
}

void BlitScaled(const PixelBuffer& target, const RasterImage& image, IntRect source, IntRect dest,
                bool flipX, bool flipY, Rgba8 tint) {
    // The size tests also protect ScaledRows, which divides by dest.w and dest.h.
    if (dest.w <= 0 || dest.h <= 0 || tint.a == 0 || !ClipSource(image, source)) {
        return;
    }
    IntRect visible = Intersect(dest, target.width, target.height);
    if (visible.w <= 0) {
        return;
    }
    // An opaque white tint changes nothing, so it takes the untinted loop, the only one that can
    // copy whole runs.
    if (tint.IsOpaqueWhite()) {
        ScaledRows(target, image, source, dest, visible, flipX, flipY, PixelWriter<false>{});
    } else {
        ScaledRows(target, image, source, dest, visible, flipX, flipY,
                   PixelWriter<true>{Premultiplied(tint)});
    }
}

void BlitMapped(const PixelBuffer& target, const RasterImage& image, IntRect source,
                const TexelMapping& toTexel, IntRect bounds, Rgba8 tint) {
    if (tint.a == 0 || !ClipSource(image, source)) {
        return;
    }
    IntRect visible = Intersect(bounds, target.width, target.height);
    // The range check comes after clipping because MappedRows converts coordinates only for
    // visible pixels, and it must pass before any conversion to integers.
    if (visible.w <= 0 || !FitsFixedPoint(toTexel, visible)) {
        return;
    }
    if (tint.IsOpaqueWhite()) {
        MappedRows(target, image, source, toTexel, visible, PixelWriter<false>{});
    } else {
        MappedRows(target, image, source, toTexel, visible, PixelWriter<true>{Premultiplied(tint)});
    }
}

}  // namespace engine::raster
