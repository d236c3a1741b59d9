#pragma once
// Where a collider's local shape goes in its body's frame (or in the world, for static
// colliders): the product of the local transforms between the two, computed from the local
// values only, so the same hierarchy always gives bit-identical results wherever the body is.

#include "engine/core/math.h"

namespace engine {

class Transform;

struct Placement2D {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
    float tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The factor a circle's radius takes: the longer of the two axis images.
    float RadiusScale() const;
    Placement2D Then(const Placement2D& outer) const;  // outer * this
    bool operator==(const Placement2D&) const = default;
};

// The local matrix of one transform.
Placement2D LocalPlacement(const Transform& t);
// Collider transform -> the frame of the body on `body` (its world position and rotation, with
// its own lossy scale applied). `body` must be the collider's transform or an ancestor of it.
Placement2D PlacementInBody(const Transform& collider, const Transform& body);
// Collider transform -> world.
Placement2D PlacementInWorld(const Transform& collider);

}  // namespace engine
