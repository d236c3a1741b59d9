#pragma once
// A texture's pixels made ready for the software rasteriser: premultiplied ARGB, and for each
// row the run that holds any visible pixel and whether that run is fully opaque, so blits skip
// transparent margins and copy opaque runs outright.

#include <cstdint>
#include <vector>

namespace engine::raster {

class RasterImage {
  public:
    struct RowRun {
        int begin = 0;        // first pixel with alpha > 0
        int end = 0;          // one past the last; begin == end for an empty row
        bool opaque = false;  // every pixel of [begin, end) has alpha 255
    };

    // `argb`: straight-alpha ARGB pixels, rows from the top, `stride` pixels apart.
    RasterImage(const std::uint32_t* argb, int width, int height, int stride);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint32_t* Row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    const RowRun& Run(int y) const { return runs_[static_cast<std::size_t>(y)]; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::vector<RowRun> runs_;
};

}  // namespace engine::raster
