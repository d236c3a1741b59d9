/*
 * Predicts whether Box2D would accept a polygon or circle, without calling it. A polygon passes
 * through cheap checks on its values and point count, then welding, hull wrapping, and edge and
 * area tests; the first failure is the one reported. The order matters, because later steps rely
 * on earlier ones for finite values and for arrays that cannot overflow.
 */
#include "engine/physics/convex_piece.h"

#include <cfloat>
#include <cmath>

namespace engine {
namespace {

// Positive when b points counter-clockwise from a, zero when they are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Box2D's welding: a point closer than half the slop to an earlier kept point is dropped.
int Weld(std::span<const Vec2> points, Vec2 (&kept)[kPhysicsMaxPolygonVertices]) {
    // Half the slop is 0.0025. Points are compared with kept ones only, so order matters: of x =
    // 0, 0.002 and 0.004 on a line, the second is dropped and the third stays.
    const float weld = 0.5f * kPhysicsLinearSlop;
    int count = 0;
    for (Vec2 v : points) {
        bool unique = true;
        for (int j = 0; j < count; ++j) {
            if ((v - kept[j]).SqrMagnitude() < weld * weld) {
                unique = false;
                break;
            }
        }
        if (unique) {
            kept[count++] = v;
        }
    }
    return count;
}

// Box2D's gift wrapping; returns the hull size (hull holds indices into ps).
int GiftWrap(const Vec2* ps, int n, int (&hull)[kPhysicsMaxPolygonVertices]) {
    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        float x = ps[i].x;
        // The rightmost point, the lower one on a tie, is certain to be a hull corner.
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
            i0 = i;
            x0 = x;
        }
    }
    int m = 0;
    int ih = i0;
    for (;;) {
        if (m >= kPhysicsMaxPolygonVertices) {
            return 0;  // cannot happen with at most 8 points; Box2D would assert here
        }
        hull[m] = ih;
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            // The candidate may not be the current point itself, as a zero-length r would make
            // every cross product 0.
            if (ie == ih) {
                ie = j;
                continue;
            }
            Vec2 r = ps[ie] - ps[hull[m]];
            Vec2 v = ps[j] - ps[hull[m]];
            float c = Cross(r, v);
            // A point clockwise of the candidate replaces it, so the hull comes out
            // counter-clockwise.
            if (c < 0.0f) {
                ie = j;
            }
            // On a shared line the farther point wins, which drops points in the middle of an
            // edge. For (0,0), (1,0), (2,0) only the two ends remain, and a hull of 2 is reported
            // as Collinear.
            if (c == 0.0f && v.SqrMagnitude() > r.SqrMagnitude()) {
                ie = j;
            }
        }
        ++m;
        ih = ie;
        if (ie == i0) {
            break;
        }
    }
    return m;
}

// Box2D's centroid area, taken about the first hull point as it does.
float HullArea(const Vec2* vs, int count) {
    Vec2 s = vs[0];
    float area = 0.0f;
    for (int i = 0; i < count; ++i) {
        Vec2 p1 = vs[0] - s;
        Vec2 p2 = vs[i] - s;
        Vec2 p3 = i + 1 < count ? vs[i + 1] - s : vs[0] - s;
        // Sums a fan of triangles around the first point; a unit square gives 0 + 0.5 + 0.5 + 0 =
        // 1.
        area += 0.5f * Cross(p2 - p1, p3 - p1);
    }
    return area;
}

}  // namespace

PieceProblem CheckConvexPiece(std::span<const Vec2> points) {
    for (Vec2 p : points) {
        // Must come before the bounds test, which NaN would slip through because its comparisons
        // are false.
        if (!Finite(p)) {
            return PieceProblem::NotFinite;
        }
    }
    for (Vec2 p : points) {
        if (std::fabs(p.x) > kPhysicsWorldBound || std::fabs(p.y) > kPhysicsWorldBound) {
            return PieceProblem::OutOfBounds;
        }
    }
    if (points.size() < 3) {
        return PieceProblem::TooFewPoints;
    }
    // Weld writes into an array of 8, so larger inputs have to stop here.
    if (points.size() > static_cast<std::size_t>(kPhysicsMaxPolygonVertices)) {
        return PieceProblem::TooManyPoints;
    }
    Vec2 ps[kPhysicsMaxPolygonVertices];
    int n = Weld(points, ps);
    if (n < 3) {
        return PieceProblem::Welded;
    }
    int hull[kPhysicsMaxPolygonVertices];
    int m = GiftWrap(ps, n, hull);
    if (m < 3) {
        return PieceProblem::Collinear;
    }
    Vec2 vs[kPhysicsMaxPolygonVertices];
    for (int i = 0; i < m; ++i) {
        vs[i] = ps[hull[i]];
    }
    for (int i = 0; i < m; ++i) {
        Vec2 edge = vs[i + 1 < m ? i + 1 : 0] - vs[i];
        if (!(edge.SqrMagnitude() > FLT_EPSILON * FLT_EPSILON)) {
            return PieceProblem::Welded;
        }
    }
    // Box2D asserts area > epsilon both in the centroid and in the mass computation.
    if (!(HullArea(vs, m) > FLT_EPSILON)) {
        // Catches slivers that still have three corners: (0,0), (1,0), (0.5, 0.0000002) has an
        // area of about 1e-7, under FLT_EPSILON's 1.19e-7.
        return PieceProblem::Collinear;
    }
    return PieceProblem::None;
}

PieceProblem CheckCircle(Vec2 center, float radius) {
    if (!Finite(center) || !std::isfinite(radius)) {
        return PieceProblem::NotFinite;
    }
    if (!(radius > 0.0f)) {
        return PieceProblem::NotPositive;
    }
    // The whole circle must fit: a centre at x = 9999.5 with radius 1 reaches 10000.5 and is
    // refused.
    if (std::fabs(center.x) + radius > kPhysicsWorldBound ||
        std::fabs(center.y) + radius > kPhysicsWorldBound) {
        return PieceProblem::OutOfBounds;
    }
    return PieceProblem::None;
}

const char* Describe(PieceProblem problem) {
    // The limits 8 and 10000 are typed into these texts, so change them together with the
    // constants.
    switch (problem) {
        case PieceProblem::None:
            return "valid";
        case PieceProblem::NotFinite:
            return "it holds a NaN or infinite value";
        case PieceProblem::TooFewPoints:
            return "it has fewer than 3 points";
        case PieceProblem::TooManyPoints:
            return "it has more than 8 points";
        case PieceProblem::Welded:
            return "its points weld together (closer than half the linear slop)";
        case PieceProblem::NotPositive:
            return "its size is not positive";
        case PieceProblem::Collinear:
            return "its points are collinear (no area)";
        case PieceProblem::OutOfBounds:
            return "it reaches beyond the world bound of 10000 units";
    }
    return "unknown";
}

}  // namespace engine
