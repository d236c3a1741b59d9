/*
 * Keeps a list of points and turns it into stroke triangles at each draw. Drawing measures the
 * distance along the points, derives a width and colour for each from it, and builds up to two
 * strokes, outline and then fill, which go out in a single triangle call. The scratch buffers are
 * shared by all lines and refilled on each draw, so draws must not overlap.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/stroke.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {
void CheckIndex(int index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        throw ArgumentOutOfRangeException("index", std::to_string(index),
                                          "The line has no point at this index.");
    }
}
}  // namespace

LineRenderer::LineRenderer() {
    ComponentRegistry::EnsureRegistered<LineRenderer>();
}

// Shrinking drops points from the end; growing keeps the existing ones.
void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        throw ArgumentOutOfRangeException("count", std::to_string(count),
                                          "A line cannot have a negative number of points.");
    }
    positions_.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    CheckIndex(index, positions_.size());
    positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index, positions_.size());
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vec3>& positions) {
    positions_ = positions;
}

// A line without points reports nothing to draw and leaves `key` untouched.
bool LineRenderer::GetDrawKey(DrawKey& key) const {
    return !positions_.empty() && Renderer::GetDrawKey(key);
}

void LineRenderer::Draw(DrawContext& context) {
    Affine2D toScreen = context.worldToScreen();
    if (!useWorldSpace) {
        // The object's transform comes first, then the camera's. It moves the points only: widths
        // are scaled by the camera alone.
        toScreen = Affine2D::World(transform()).Then(toScreen);
    }
    // Width and colour follow the distance along the line, as a drawn stroke does.
    static std::vector<float> along;
    // Distances use x and y before any transform; z is ignored. Points (0,0), (3,0), (3,1) give 0,
    // 3, 4.
    along.assign(positions_.size(), 0.0f);
    for (std::size_t i = 1; i < positions_.size(); ++i) {
        along[i] = along[i - 1] + Vec2::Distance(positions_[i - 1].xy(), positions_[i].xy());
    }
    float total = along.empty() ? 0.0f : along.back();
    float pixelsPerUnit = context.screenPixelsPerWorldUnit();
    // Doubled because the outline takes its width from both sides: a width of 1 with outlineWidth
    // 0.1 leaves a fill of 0.8.
    float outline = std::max(outlineWidth, 0.0f) * 2.0f;
    static std::vector<DrawVertex> vertices;
    static std::vector<int> indices;
    vertices.clear();
    indices.clear();
    static std::vector<StrokePoint> points;
    // The outline is the whole stroke in its colour; the fill goes on top, narrower.
    for (int pass = outline > 0.0f ? 0 : 1; pass < 2; ++pass) {
        points.clear();
        for (std::size_t i = 0; i < positions_.size(); ++i) {
            // With a single point, or all points in one place, the total is 0 and the start values
            // apply. Otherwise, at distance 3 of 4, t is 0.75, so widths 0.1 to 0.5 give 0.4.
            float t = total > 0.0f ? along[i] / total : 0.0f;
            float width = mathf::LerpUnclamped(startWidth, endWidth, t);
            if (pass == 1) {
                width -= outline;
            }
            points.push_back({toScreen.Apply(positions_[i].xy()), width * pixelsPerUnit,
                              pass == 0 ? outlineColor : Color::Lerp(startColor, endColor, t)});
        }
        if (pass == 0 || points.empty() || points[0].width > 0.0f) {
            BuildStroke(points, vertices, indices);
        }
    }
    context.DrawTriangles(vertices, indices);
}

void LineRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    Field(visitor, "useWorldSpace", useWorldSpace);
    Field(visitor, "startWidth", startWidth);
    Field(visitor, "endWidth", endWidth);
    Field(visitor, "startColor", startColor);
    Field(visitor, "endColor", endColor);
    Field(visitor, "outlineWidth", outlineWidth);
    Field(visitor, "outlineColor", outlineColor);
    Field(visitor, "positions", positions_);
}

}  // namespace engine
