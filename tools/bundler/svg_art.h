#pragma once
// SVG art to PNG sprites. The root <svg> element says how big the sprite is:
//   width, height      plain numbers; world units by default, rasterised at 100 px per unit
//   data-units="px"    width and height are pixels instead (interface art, thumbnails)
//   data-pivot="x y"   the sprite's pivot, 0..1 from the bottom left (default "0.5 0.5")
//   data-border="l b r t"  9-slice border in pixels of the output (default none)
// The sprite settings travel with the PNG as JSON: {"pixelsPerUnit", "pivot", "border"}.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantle::bundler {

inline constexpr float kPixelsPerUnit = 100.0f;
inline constexpr int kMaxSpritePixels = 4096;  // per side

struct Sprite {
    std::vector<std::byte> png;
    std::string meta;  // JSON settings
    int width = 0;
    int height = 0;
};

// Returns false with `error` naming the attribute at fault.
bool RasteriseSvg(std::string_view svg, Sprite& out, std::string& error);

}  // namespace vantle::bundler
