#include "engine/render/stroke.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void AddDisc(const StrokePoint& p, std::vector<DrawVertex>& v, std::vector<int>& idx) {
    float radius = p.width * 0.5f;
    if (!(radius >= 0.75f) || !std::isfinite(radius)) {
        return;  // below a pixel the segment quads are enough; a broken width draws no cap
    }
    // About one edge per 3 pixels of circumference, so larger strokes stay round.
    int segments = static_cast<int>(std::clamp(2.0f * mathf::kPi * radius / 3.0f, 8.0f, 32.0f));
    int center = static_cast<int>(v.size());
    v.push_back({p.position, p.color, {}});
    for (int i = 0; i < segments; ++i) {
        float angle = 2.0f * mathf::kPi * static_cast<float>(i) / static_cast<float>(segments);
        v.push_back({p.position + Vec2{std::cos(angle), std::sin(angle)} * radius, p.color, {}});
    }
    for (int i = 0; i < segments; ++i) {
        idx.insert(idx.end(), {center, center + 1 + i, center + 1 + (i + 1) % segments});
    }
}

void AddSegment(const StrokePoint& a, const StrokePoint& b, std::vector<DrawVertex>& v,
                std::vector<int>& idx) {
    Vec2 dir = b.position - a.position;
    float length = dir.Magnitude();
    if (length < 1e-4f) {
        return;
    }
    Vec2 normal{-dir.y / length, dir.x / length};
    int base = static_cast<int>(v.size());
    v.push_back({a.position + normal * (a.width * 0.5f), a.color, {}});
    v.push_back({a.position - normal * (a.width * 0.5f), a.color, {}});
    v.push_back({b.position - normal * (b.width * 0.5f), b.color, {}});
    v.push_back({b.position + normal * (b.width * 0.5f), b.color, {}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A join needs its disc only where the line turns enough to open a visible notch between the
// two segment quads (about a quarter pixel at the outer edge).
bool NeedsJoin(const StrokePoint& prev, const StrokePoint& p, const StrokePoint& next) {
    Vec2 a = (p.position - prev.position).Normalized();
    Vec2 b = (next.position - p.position).Normalized();
    float cross = std::fabs(a.x * b.y - a.y * b.x);
    float notch = p.width * 0.5f * cross;
    return notch > 0.25f || Vec2::Dot(a, b) < 0.0f;
}

}  // namespace

void BuildStroke(std::span<const StrokePoint> points, std::vector<DrawVertex>& vertices,
                 std::vector<int>& indices) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        AddSegment(points[i], points[i + 1], vertices, indices);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        bool cap = i == 0 || i + 1 == points.size();
        if (cap || NeedsJoin(points[i - 1], points[i], points[i + 1])) {
            AddDisc(points[i], vertices, indices);
        }
    }
}

}  // namespace engine
