#pragma once
// Where a collider's local shape goes in its body's frame (or in the world, for static
// colliders): the product of the local transforms between the two, computed from the local
// values only, so the same hierarchy always gives bit-identical results wherever the body is.

#include "engine/core/affine2d.h"

namespace engine {

class Transform;

using Placement2D = Affine2D;

// Collider transform -> the frame of the body on `body` (its world position and rotation, with
// its own lossy scale applied). `body` must be the collider's transform or an ancestor of it.
Placement2D PlacementInBody(const Transform& collider, const Transform& body);
// Collider transform -> world.
Placement2D PlacementInWorld(const Transform& collider);

}  // namespace engine
