#pragma once
// A 2-D affine pose: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Bones and attachments carry their
// pose as one of these, since a rotated child of a non-uniformly scaled parent is sheared and no
// longer a plain position, angle and scale.

#include "engine/core/math.h"

namespace skeleton {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    // Translate, then rotate (degrees), then scale: the pose of a bone relative to its parent.
    static Affine2D FromPose(engine::Vec2 position, float rotationDegrees, engine::Vec2 scale);

    engine::Vec2 Apply(engine::Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // `inner` seen from this pose's parent space: this * inner.
    Affine2D Then(const Affine2D& inner) const;

    engine::Vec2 position() const { return {tx, ty}; }
    float rotationDegrees() const;  // of the x axis
    engine::Vec2 scale() const;     // lengths of the two axes
};

}  // namespace skeleton
