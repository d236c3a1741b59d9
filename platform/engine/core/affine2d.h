#pragma once
// A 2-D affine map (rotation, scale, shear, translation): transforms, drawing, hit tests,
// collider placement and skeleton poses all use this one.
//   x' = a*x + c*y + tx ;  y' = b*x + d*y + ty

#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

class Transform;

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // outer * this: first this map, then `outer`.
    constexpr Affine2D Then(const Affine2D& o) const {
        return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
                o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
    }
    Affine2D Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-20f) {
            return {0, 0, 0, 0, 0, 0};  // a collapsed map sends everything to the origin
        }
        Affine2D r{d / det, -b / det, -c / det, a / det, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    constexpr bool AxisAligned() const { return b == 0.0f && c == 0.0f; }
    constexpr bool operator==(const Affine2D&) const = default;

    constexpr Vec2 position() const { return {tx, ty}; }
    // The angle of the mapped x axis, in degrees.
    float rotationDegrees() const { return std::atan2(b, a) * mathf::kRad2Deg; }
    // The lengths of the two mapped axes.
    Vec2 scale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
    // The factor a circle's radius takes: the longer of the two axis images.
    float RadiusScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

    static constexpr Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2D FromTRS(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0.0f) {
            return {scale.x, 0, 0, scale.y, position.x, position.y};
        }
        float rad = degrees * mathf::kDeg2Rad;
        float cs = std::cos(rad);
        float sn = std::sin(rad);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    // The local map of `t` (its local position, z-rotation and scale).
    static Affine2D Local(const Transform& t);
    // Local space of `t` to world space, through the whole parent chain.
    static Affine2D World(const Transform& t);
};

}  // namespace engine
