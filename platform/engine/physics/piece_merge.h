#pragma once
// Fewer, larger convex pieces for Box2D. Every piece costs Box2D a broad-phase proxy, a bounding
// box update and a contact test each step, so neighbouring pieces that share a whole edge are
// joined wherever their union is convex, has at most 8 corners and still passes
// CheckConvexPiece with no two corners welding together.
//
// A joined piece covers exactly the pieces it was made of: a corner is dropped only where the
// outline runs exactly straight through it. So the shape's area, centre and inertia, and what it
// touches, stay as they were; only the number of pieces shrinks.

#include "engine/core/math.h"
#include "engine/physics/convex_piece.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

struct ConvexPolygon {
    std::array<Vec2, kPhysicsMaxPolygonVertices> points{};
    std::size_t count = 0;

    std::span<const Vec2> view() const { return {points.data(), count}; }
};

// `pieces` each pass CheckConvexPiece, all in one frame. Pieces that are not a convex outline in
// order (points in any other order, repeated or straight-through points) are passed on unjoined.
// Joining is greedy in the order given, so the same pieces always give the same result.
std::vector<ConvexPolygon> MergeConvexPieces(std::span<const ConvexPolygon> pieces);

}  // namespace engine
