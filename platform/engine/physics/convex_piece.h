#pragma once
// The check a convex piece must pass before Box2D may see it. Box2D's polygon set-up welds
// points closer than half the linear slop, wraps the rest in a convex hull and asserts (aborting
// the process in Debian's build) when fewer than 3 hull points remain, when a hull edge or the
// area is next to nothing, or when there are more than 8 points. This mirrors that logic
// exactly, so whatever passes here is accepted there.

#include "engine/core/math.h"

#include <span>

namespace engine {

inline constexpr float kPhysicsLinearSlop = 0.005f;
inline constexpr int kPhysicsMaxPolygonVertices = 8;
// How far from the origin a piece (in its body's frame, or the world's for a static one) or a
// body may lie, in units: a thousand times any level, and where a float still resolves 0.001, well
// under the linear slop. Beyond it Box2D's solvers lose their precision: bodies turn to NaN and
// the time-of-impact solver aborts.
inline constexpr float kPhysicsWorldBound = 10000.0f;

enum class PieceProblem {
    None,
    NotFinite,
    NotPositive,
    TooFewPoints,
    TooManyPoints,
    Welded,
    Collinear,
    OutOfBounds
};

// Why Box2D would refuse the polygon, or PieceProblem::None.
PieceProblem CheckConvexPiece(std::span<const Vec2> points);
// Why Box2D would refuse the circle, or PieceProblem::None.
PieceProblem CheckCircle(Vec2 center, float radius);

// A short reason for a log line ("its points weld together", ...).
const char* Describe(PieceProblem problem);

}  // namespace engine
