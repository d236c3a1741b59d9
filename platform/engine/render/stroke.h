#pragma once
// Turns a polyline into triangles: one quad per segment and a round disc at every point, which
// gives round joins and caps (a marker's stroke).

#include "engine/render/draw_context.h"

#include <span>
#include <vector>

namespace engine {

struct StrokePoint {
    Vec2 position;  // screen pixels
    float width;    // pixels
    Color color;
};

// Appends to `vertices` and `indices` (indices refer to the whole `vertices` list).
void BuildStroke(std::span<const StrokePoint> points, std::vector<DrawVertex>& vertices,
                 std::vector<int>& indices);

}  // namespace engine
