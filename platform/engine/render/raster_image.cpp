/*
 * Converts straight-alpha pixels once, on construction, into packed premultiplied rows, and notes
 * for each row where its visible pixels begin and end. Blits rely on those runs to skip margins
 * and to copy opaque stretches.
 */
#include "engine/render/raster_image.h"

#include "engine/render/raster_pixels.h"

namespace engine::raster {

// If either dimension isn't positive, both become 0 and `argb` is never read.
RasterImage::RasterImage(const std::uint32_t* argb, int width, int height, int stride)
    : width_(width > 0 && height > 0 ? width : 0), height_(width > 0 && height > 0 ? height : 0) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    runs_.resize(static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* in = argb + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint32_t* out =
            pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        // Starts inside out, so a row without visible pixels still has end <= begin after the
        // scan.
        RowRun run{width_, 0, true};
        for (int x = 0; x < width_; ++x) {
            std::uint32_t p = in[x];
            std::uint32_t a = p >> 24;
            out[x] = Premultiplied({static_cast<std::uint8_t>(p >> 16),
                                    static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                                    static_cast<std::uint8_t>(a)});
            if (a != 0) {
                run.begin = run.begin < x ? run.begin : x;
                run.end = x + 1;
            }
        }
        if (run.end <= run.begin) {
            run = {0, 0, false};
        }
        // Gaps inside the run count against it: alphas 0, 255, 0, 255 give the run [1, 4), which
        // isn't opaque.
        for (int x = run.begin; x < run.end && run.opaque; ++x) {
            run.opaque = (out[x] >> 24) == 255u;
        }
        runs_[static_cast<std::size_t>(y)] = run;
    }
}

}  // namespace engine::raster
