// Joining neighbouring pieces: the joined shape covers exactly what the pieces covered, with the
// same area, centre and inertia, in pieces Box2D takes (convex, at most 8 corners, passing the
// piece check), and pieces whose union is not convex stay apart.

#include "engine/physics/piece_merge.h"
#include "engine/physics/convex_piece.h"
#include "engine/physics/mass_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::ConvexPolygon;
using engine::Vec2;

ConvexPolygon Piece(std::initializer_list<Vec2> points) {
    ConvexPolygon p;
    for (Vec2 v : points) {
        p.points[p.count++] = v;
    }
    return p;
}

// A stroke's outline as the line's collider cuts it: per segment the triangles
// [R(i-1), L(i-1), Ri] first, then all the [L(i-1), Ri, Li], R and L along the segment's normal.
std::vector<ConvexPolygon> Strip(const std::vector<Vec2>& points, float half) {
    std::vector<Vec2> right;
    std::vector<Vec2> left;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::size_t from = i == 0 ? 0 : i - 1;
        Vec2 s = points[from + 1] - points[from];
        Vec2 n = Vec2(-s.y, s.x).Normalized() * half;
        right.push_back(points[i] - n);
        left.push_back(points[i] + n);
    }
    std::vector<ConvexPolygon> out;
    for (std::size_t i = 1; i < points.size(); ++i) {
        out.push_back(Piece({right[i - 1], left[i - 1], right[i]}));
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        out.push_back(Piece({left[i - 1], right[i], left[i]}));
    }
    return out;
}

std::vector<ConvexPolygon> Curve() {
    std::vector<Vec2> points;
    for (int i = 0; i <= 81; ++i) {
        float t = static_cast<float>(i) / 81.0f;
        points.push_back({-5.0f + 10.0f * t, 3.0f * std::sin(3.0f * t) - 2.0f * t * t});
    }
    return Strip(points, 0.1f);
}

std::vector<ConvexPolygon> StraightRun() {
    std::vector<Vec2> points;
    for (int i = 0; i <= 10; ++i) {
        points.push_back({static_cast<float>(i) * 0.25f, 1.0f});
    }
    return Strip(points, 0.1f);
}

// Eight triangles of 20 degrees round a centre: convex, with more corners than one piece may have.
std::vector<ConvexPolygon> Fan() {
    std::vector<ConvexPolygon> out;
    for (int i = 0; i < 8; ++i) {
        float a = 0.34906585f * static_cast<float>(i);
        float b = 0.34906585f * static_cast<float>(i + 1);
        out.push_back(Piece({{0, 0}, {std::cos(a), std::sin(a)}, {std::cos(b), std::sin(b)}}));
    }
    return out;
}

// Three unit squares in an L, each cut along a diagonal: the union is not convex.
std::vector<ConvexPolygon> Ell() {
    std::vector<ConvexPolygon> out;
    for (Vec2 o : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}}) {
        out.push_back(Piece({o, o + Vec2(1, 0), o + Vec2(1, 1)}));
        out.push_back(Piece({o, o + Vec2(1, 1), o + Vec2(0, 1)}));
    }
    return out;
}

// Signed distance of p inside a convex piece given in either winding (positive inside).
float Inside(const ConvexPolygon& piece, Vec2 p) {
    float area = 0;
    for (std::size_t i = 0; i < piece.count; ++i) {
        Vec2 a = piece.points[i];
        Vec2 b = piece.points[(i + 1) % piece.count];
        area += a.x * b.y - a.y * b.x;
    }
    float sign = area > 0 ? 1.0f : -1.0f;
    float nearest = 1e30f;
    for (std::size_t i = 0; i < piece.count; ++i) {
        Vec2 a = piece.points[i];
        Vec2 e = piece.points[(i + 1) % piece.count] - a;
        Vec2 d = p - a;
        nearest = std::min(nearest, sign * (e.x * d.y - e.y * d.x) / e.Magnitude());
    }
    return nearest;
}

// Whether p is covered, or -1 when it lies within `margin` of some edge (no sure answer there).
int Covered(const std::vector<ConvexPolygon>& pieces, Vec2 p, float margin) {
    bool in = false;
    for (const ConvexPolygon& piece : pieces) {
        float d = Inside(piece, p);
        if (std::fabs(d) < margin) {
            return -1;
        }
        in = in || d > 0;
    }
    return in ? 1 : 0;
}

engine::MassProperties MassOf(const std::vector<ConvexPolygon>& pieces) {
    engine::MassProperties mass;
    for (const ConvexPolygon& p : pieces) {
        mass.AddPolygon(p.view());
    }
    return mass;
}

struct MergeCase {
    std::string name;
    std::vector<ConvexPolygon> pieces;
    std::size_t most;   // at most this many pieces come out
    std::size_t least;  // and at least this many
};

class PieceMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(PieceMergeTest, CoversTheSameShapeInFewerPiecesBox2DTakes) {
    const MergeCase& c = GetParam();
    std::vector<ConvexPolygon> merged = engine::MergeConvexPieces(c.pieces);
    EXPECT_LE(merged.size(), c.most);
    EXPECT_GE(merged.size(), c.least);
    for (const ConvexPolygon& p : merged) {
        EXPECT_LE(p.count, 8u);
        EXPECT_EQ(engine::CheckConvexPiece(p.view()), engine::PieceProblem::None);
    }

    engine::MassProperties before = MassOf(c.pieces);
    engine::MassProperties after = MassOf(merged);
    EXPECT_NEAR(after.area(), before.area(), 1e-9 * before.area());
    EXPECT_NEAR(after.centroid().x, before.centroid().x, 1e-6f);
    EXPECT_NEAR(after.centroid().y, before.centroid().y, 1e-6f);
    EXPECT_NEAR(after.inertiaAboutCentroid(), before.inertiaAboutCentroid(),
                1e-9 * before.inertiaAboutCentroid());

    float lo[2] = {1e30f, 1e30f};
    float hi[2] = {-1e30f, -1e30f};
    for (const ConvexPolygon& p : c.pieces) {
        for (Vec2 v : p.view()) {
            lo[0] = std::min(lo[0], v.x), lo[1] = std::min(lo[1], v.y);
            hi[0] = std::max(hi[0], v.x), hi[1] = std::max(hi[1], v.y);
        }
    }
    int differ = 0;
    for (int i = 0; i <= 200; ++i) {
        for (int j = 0; j <= 60; ++j) {
            Vec2 p{lo[0] + (hi[0] - lo[0]) * (static_cast<float>(i) + 0.37f) / 201.0f,
                   lo[1] + (hi[1] - lo[1]) * (static_cast<float>(j) + 0.61f) / 61.0f};
            int was = Covered(c.pieces, p, 1e-4f);
            int is = Covered(merged, p, 1e-4f);
            differ += was >= 0 && is >= 0 && was != is ? 1 : 0;
        }
    }
    EXPECT_EQ(differ, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PieceMergeTest,
    ::testing::Values(MergeCase{"ACurvedStrokeJoinsAtLeastItsSegmentHalves", Curve(), 81, 1},
                      MergeCase{"AStraightRunBecomesOneBox", StraightRun(), 1, 1},
                      MergeCase{"AFanOfEightNeedsTwoPieces", Fan(), 2, 2},
                      MergeCase{"AnEllStaysInTwoOrMore", Ell(), 3, 2}),
    [](const ::testing::TestParamInfo<MergeCase>& c) { return c.param.name; });

TEST(PieceMerge, LeavesAloneWhatItCannotJoin) {
    // A quad in bow-tie order, a triangle touching it at a corner only, and a repeated triangle.
    std::vector<ConvexPolygon> pieces = {Piece({{0, 0}, {1, 1}, {1, 0}, {0, 1}}),
                                         Piece({{1, 1}, {2, 1}, {2, 2}}),
                                         Piece({{1, 1}, {2, 1}, {2, 2}})};
    std::vector<ConvexPolygon> merged = engine::MergeConvexPieces(pieces);
    ASSERT_EQ(merged.size(), 3u);
    for (std::size_t i = 0; i < merged.size(); ++i) {
        ASSERT_EQ(merged[i].count, pieces[i].count);
        for (std::size_t k = 0; k < merged[i].count; ++k) {
            EXPECT_EQ(merged[i].points[k], pieces[i].points[k]) << i;
        }
    }
}

}  // namespace
