#pragma once
// Solid triangles for the software rasteriser, with the coverage rule of SDL's software
// renderer so strokes look the same in both: vertices on whole pixels, a pixel drawn when its
// centre is inside, edges shared by two triangles drawn once (top-left rule). Colours are
// interpolated across the triangle and blended over the target.

#include "engine/render/raster_pixels.h"

namespace engine::raster {

struct TriangleVertex {
    int x = 0;  // pixels, y down
    int y = 0;
    Rgba8 color;
};

void FillTriangle(const PixelBuffer& target, const TriangleVertex& v0, const TriangleVertex& v1,
                  const TriangleVertex& v2);

}  // namespace engine::raster
