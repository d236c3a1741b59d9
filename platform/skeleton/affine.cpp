/*
 * Builds a 2-D affine map from position, angle and scale, and reads angle and scale back from one.
 */
#include "skeleton/affine.h"

#include <cmath>

namespace skeleton {

Affine2D Affine2D::FromPose(engine::Vec2 position, float rotationDegrees, engine::Vec2 scale) {
    float rad = rotationDegrees * engine::mathf::kDeg2Rad;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2D Affine2D::Then(const Affine2D& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

// The angle of the mapped x axis, from -180 to 180; a negative x scale therefore reads as a half
// turn.
float Affine2D::rotationDegrees() const {
    return std::atan2(b, a) * engine::mathf::kRad2Deg;
}

// Lengths of the mapped axes, so a mirrored map still gives positive values.
engine::Vec2 Affine2D::scale() const {
    return {std::hypot(a, b), std::hypot(c, d)};
}

}  // namespace skeleton
