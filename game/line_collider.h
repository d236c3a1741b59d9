#pragma once
// The solid outline of a drawn line, written into a polygon collider: each segment p(i-1) -> pi
// becomes a quadrilateral of the line's width, cut into two triangles. Paths 0 .. n-2 hold the
// first triangle of each segment [R(i-1), L(i-1), Ri], paths n-1 .. 2n-3 the second
// [L(i-1), Ri, Li], where R and L are the point moved by the half width along the right and left
// normal of the segment that ends there (the first point takes the first segment's normal).
//
// A triangle Box2D would refuse (welded or collinear points, NaN or infinite values: repeated
// points, tiny steps, huge coordinates) is left out, and the paths after it move up one; the
// others keep their order. Points are used unchanged as the collider's local coordinates.

#include "engine/core/math.h"
#include "engine/physics/polygon_collider2d.h"

#include <span>

namespace MyGame {

// v rotated about the z axis by whole degrees; quarter turns are exact.
engine::Vec2 RotateVector(engine::Vec3 v, int degrees);

struct LineColliderResult {
    int triangles = 0;  // paths written
    int skipped = 0;    // triangles left out
};

// Fewer than 2 points: no paths at all (a body without a shape).
LineColliderResult WriteLineCollider(std::span<const engine::Vec2> points, float halfWidth,
                                     engine::PolygonCollider2D& collider);

}  // namespace MyGame
