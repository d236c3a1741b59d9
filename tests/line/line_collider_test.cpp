// The line's collider: two triangles per segment in the fixed path order, and the pieces Box2D
// would refuse left out (and counted) before the physics layer sees them.

#include "game/line_collider.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;
using MyGame::WriteLineCollider;
using Triangle = std::vector<Vec2>;

// Writes strokes through WriteLineCollider into one PolygonCollider2D and compares the triangles
// it holds, their order and the kept and skipped counts with hand-worked values. The fixture owns
// an engine and a "Line" object with a body, and a trace listener gathers logged warnings. Paths()
// reads what the collider holds, while PiecesInWorld() asks the physics world how many of those
// pieces it took, so a piece lost between the two shows up as a difference.
class LineColliderTest : public ::testing::Test {
  protected:
    LineColliderTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        // The defaults passed to value() let events without a type, level or message go by.
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& e) {
            if (e.value("type", "") == "log" && e.value("level", "") == "warning") {
                warnings.push_back(e.value("message", ""));
            }
        });
        engine::GameObject& go = engine::GameObject::Create("Line");
        go.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
        collider = &go.AddComponent<engine::PolygonCollider2D>();
    }
    // The listener captures `this`, so it has to go before the members it writes to are destroyed.
    ~LineColliderTest() override {
        engine::Trace::RemoveListener(listener_);
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    }
    std::vector<Triangle> Paths() const {
        std::vector<Triangle> out;
        for (std::size_t i = 0; i < collider->pathCount(); ++i) {
            out.push_back(collider->GetPath(i));
        }
        return out;
    }
    // Sync() comes first so that the count reflects the paths written last, without stepping the
    // simulation.
    std::size_t PiecesInWorld() {
        auto& world = engine_.Service<engine::PhysicsWorld>();
        world.Sync();
        return world.PieceCount(*collider);
    }

    engine::Engine engine_;
    engine::PolygonCollider2D* collider = nullptr;
    std::vector<std::string> warnings;

  private:
    int listener_ = 0;
};

TEST(RotateVector, QuarterTurnsAreExactAndOthersRotate) {
    struct Case {
        int degrees;
        Vec2 expected;
    };
    // Turns beyond a full circle and negative ones are covered: 450 is 360 + 90 and must match 90.
    // At 45 degrees (3, 4) gives x = (3 - 4) * 0.7071 and y = (3 + 4) * 0.7071.
    const Case cases[] = {{0, {3, 4}},     {90, {-4, 3}},  {-90, {4, -3}},
                          {180, {-3, -4}}, {270, {4, -3}}, {-270, {-4, 3}},
                          {450, {-4, 3}},  {-720, {3, 4}}, {45, {-0.70710678f, 4.94974747f}}};
    for (const Case& c : cases) {
        Vec2 got = MyGame::RotateVector(Vec3(3, 4, 7), c.degrees);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.degrees;
        // Sine and cosine in floats leave a tiny remainder at quarter turns, so a result within
        // 1e-5 is not enough here: the components must be equal.
        if (c.degrees % 90 == 0) {
            EXPECT_EQ(got, c.expected) << c.degrees;
        }
    }
}

TEST_F(LineColliderTest, TwoPointsMakeOneRectangleOfTheLineWidth) {
    const Vec2 points[] = {{0, 0}, {2, 0}};
    auto result = WriteLineCollider(points, 0.1f, *collider);
    EXPECT_EQ(result.triangles, 2);
    EXPECT_EQ(result.skipped, 0);
    // [R0, L0, R1] and [L0, R1, L1]: together the corners of a 2 x 0.2 rectangle.
    std::vector<Triangle> expected{{{0, -0.1f}, {0, 0.1f}, {2, -0.1f}},
                                   {{0, 0.1f}, {2, -0.1f}, {2, 0.1f}}};
    EXPECT_EQ(Paths(), expected);
    EXPECT_EQ(PiecesInWorld(), 2u);
}

TEST_F(LineColliderTest, FirstTrianglesOfEverySegmentComeFirstAndJointsTakeTheIncomingNormal) {
    // An L: right along x, then up. The corner point (1, 0) is offset along the first segment's
    // normals, the last point along the second's.
    const Vec2 points[] = {{0, 0}, {1, 0}, {1, 1}};
    auto result = WriteLineCollider(points, 0.5f, *collider);
    EXPECT_EQ(result.triangles, 4);
    Vec2 r0{0, -0.5f}, l0{0, 0.5f}, r1{1, -0.5f}, l1{1, 0.5f}, r2{1.5f, 1}, l2{0.5f, 1};
    // Paths 0 and 1 are the first triangles of segments 0 and 1, paths 2 and 3 their second ones.
    // The order matters as well as the shapes, since the lists are compared element by element.
    std::vector<Triangle> expected{{r0, l0, r1}, {r1, l1, r2}, {l0, r1, l1}, {l1, r2, l2}};
    EXPECT_EQ(Paths(), expected);
}

TEST_F(LineColliderTest, NPointsGiveTwoNMinusTwoTriangles) {
    // The same collider is reused from one count to the next, so the path count also proves that a
    // write replaces the old paths: 17 points must leave 32, not 32 on top of the earlier 4.
    for (int n : {2, 3, 17, 200}) {
        std::vector<Vec2> points;
        for (int i = 0; i < n; ++i) {
            float t = static_cast<float>(i) * 0.1f;
            points.push_back({t, std::sin(t * 3.0f)});
        }
        auto result = WriteLineCollider(points, 0.1f, *collider);
        EXPECT_EQ(result.triangles, 2 * n - 2) << n;
        EXPECT_EQ(result.skipped, 0) << n;
        EXPECT_EQ(collider->pathCount(), static_cast<std::size_t>(2 * n - 2)) << n;
        EXPECT_EQ(PiecesInWorld(), static_cast<std::size_t>(2 * n - 2)) << n;
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LineColliderTest, FewerThanTwoPointsLeaveNoShape) {
    const Vec2 line[] = {{0, 0}, {1, 0}};
    // A real line goes in first, so the empty and one-point strokes have two old triangles to
    // clear away.
    WriteLineCollider(line, 0.1f, *collider);
    for (std::size_t n : {0u, 1u}) {
        auto result = WriteLineCollider(std::span(line, n), 0.1f, *collider);
        EXPECT_EQ(result.triangles, 0);
        EXPECT_EQ(result.skipped, 0);
        EXPECT_EQ(collider->pathCount(), 0u);
        EXPECT_EQ(PiecesInWorld(), 0u);
    }
}

TEST_F(LineColliderTest, PiecesBox2DWouldRefuseAreLeftOutAndCounted) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        int kept;
    };
    // With the repeated point, both triangles of the middle segment and the first of the last
    // segment are flat, so 3 of 6 stay. The 1e-7 step also counts as having no direction: just the
    // last triangle, [L1, R2, L2], has area.
    const Case cases[] = {
        // The repeated point has a zero normal, so its offset points collapse onto it.
        {"repeated point", {{0, 0}, {1, 0}, {1, 0}, {2, 0}}, 3},
        {"step of 1e-7", {{0, 0}, {1e-7f, 0}, {1, 0}}, 1},
        // A NaN point has a zero normal too; the pieces that touch it go.
        {"NaN", {{0, 0}, {1, 0}, {nan, 0}, {2, 0}, {3, 0}}, 3},
        {"width below the weld distance", {{0, 0}, {1, 0}, {2, 1}}, 0},
    };
    for (const Case& c : cases) {
        // The width is chosen by the start of the case's name, so renaming that case changes what
        // it tests. At a half width of 0.001 the left and right corners of a point are 0.002
        // apart, and each triangle holds such a pair.
        float half = std::string(c.name).starts_with("width") ? 0.001f : 0.1f;
        auto result = WriteLineCollider(c.points, half, *collider);
        int total = 2 * static_cast<int>(c.points.size()) - 2;
        EXPECT_EQ(result.triangles, c.kept) << c.name;
        EXPECT_EQ(result.skipped, total - c.kept) << c.name;
        EXPECT_EQ(PiecesInWorld(), static_cast<std::size_t>(c.kept)) << c.name;
    }
    EXPECT_TRUE(warnings.empty()) << "the physics layer had nothing left to refuse: "
                                  << (warnings.empty() ? "" : warnings[0]);
}

}  // namespace
