#pragma once
// Bones and attachments carry their pose as a 2-D affine map, since a rotated child of a
// non-uniformly scaled parent is sheared and no longer a plain position, angle and scale.

#include "engine/core/affine2d.h"

namespace skeleton {

using Affine2D = engine::Affine2D;

}  // namespace skeleton
