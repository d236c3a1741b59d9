#include "game/line_collider.h"

#include "engine/physics/convex_piece.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace MyGame {

using engine::Vec2;
using engine::Vec3;

Vec2 RotateVector(Vec3 v, int degrees) {
    // Quarter turns by swapping, so the normals of axis-aligned segments carry no rounding.
    switch (((degrees % 360) + 360) % 360) {
        case 0:
            return {v.x, v.y};
        case 90:
            return {-v.y, v.x};
        case 180:
            return {-v.x, -v.y};
        case 270:
            return {v.y, -v.x};
        default:
            break;
    }
    double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    auto c = static_cast<float>(std::cos(radians));
    auto s = static_cast<float>(std::sin(radians));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

namespace {

// The two offset points of a point, along the normals of the segment s; a normal of a segment
// no longer than 1e-5 is the zero vector (Normalized's rule), so both collapse onto the point.
struct Sides {
    Vec2 right;
    Vec2 left;
};

Sides Offset(Vec2 p, Vec2 s, float halfWidth) {
    Vec2 right = RotateVector(Vec3(s), -90).Normalized();
    Vec2 left = RotateVector(Vec3(s), 90).Normalized();
    return {p + right * halfWidth, p + left * halfWidth};
}

// Sides of point i: the segment ending there, or the first segment for point 0.
Sides SidesAt(std::span<const Vec2> points, std::size_t i, float halfWidth) {
    std::size_t from = i == 0 ? 0 : i - 1;
    return Offset(points[i], points[from + 1] - points[from], halfWidth);
}

}  // namespace

LineColliderResult WriteLineCollider(std::span<const Vec2> points, float halfWidth,
                                     engine::PolygonCollider2D& collider) {
    LineColliderResult result;
    if (points.size() < 2) {
        collider.SetPathCount(0);
        return result;
    }
    const std::size_t segments = points.size() - 1;
    collider.SetPathCount(2 * segments);
    std::size_t written = 0;
    std::array<Vec2, 3> triangle;  // one list, filled anew for every path
    auto put = [&] {
        if (engine::CheckConvexPiece(triangle) != engine::PieceProblem::None) {
            ++result.skipped;
            return;
        }
        collider.SetPath(written++, triangle);
    };
    for (int half = 0; half < 2; ++half) {
        Sides previous = SidesAt(points, 0, halfWidth);
        for (std::size_t i = 1; i <= segments; ++i) {
            Sides current = SidesAt(points, i, halfWidth);
            if (half == 0) {
                triangle = {previous.right, previous.left, current.right};
            } else {
                triangle = {previous.left, current.right, current.left};
            }
            put();
            previous = current;
        }
    }
    collider.SetPathCount(written);
    result.triangles = static_cast<int>(written);
    return result;
}

}  // namespace MyGame
