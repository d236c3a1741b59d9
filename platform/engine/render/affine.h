#pragma once
// A 2-D affine map (rotation, scale, shear, translation) for drawing and hit tests.
//   x' = a*x + c*y + tx ;  y' = b*x + d*y + ty

#include "engine/core/math.h"
#include "engine/core/transform.h"

#include <cmath>

namespace engine {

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
    static Affine2D Local(const Transform& t) {
        Vec3 p = t.localPosition();
        Vec3 s = t.localScale();
        return FromTRS(p.xy(), t.localRotationZ(), {s.x, s.y});
    }
    // Local space of `t` to world space, through the whole parent chain.
    static Affine2D World(const Transform& t) {
        Affine2D m = Local(t);
        for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
            m = m.Then(Local(*p));
        }
        return m;
    }
};

}  // namespace engine
