// Shapes: bad pieces are left out (never handed to Box2D, whose asserts would abort the
// process), placement through the hierarchy, and cloning bodies with their colliders.

#include "engine/physics/convex_piece.h"
#include "physics_fixture.h"

#include <cmath>
#include <limits>

namespace physics_test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A convex nonagon: one point more than a Box2D polygon may have.
std::vector<Vec2> NinePoints() {
    // The count is meant to be the only thing wrong here, so that TooManyPoints is not mistaken
    // for another problem.
    return {{1, 0},  {0.8f, 0.6f},   {0.3f, 0.95f}, {-0.3f, 0.95f}, {-0.8f, 0.6f},
            {-1, 0}, {-0.8f, -0.6f}, {0, -1},       {0.8f, -0.6f}};
}

struct PieceCase {
    const char* name;
    std::vector<Vec2> points;
    PieceProblem expected;
};

class ConvexPieceTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(ConvexPieceTest, MatchesWhatBox2DAccepts) {
    EXPECT_EQ(CheckConvexPiece(GetParam().points), GetParam().expected);
}

// Either winding is accepted, and eight corners are the limit. Repeated points are merged before
// counting: the square's fifth point folds into its third and leaves four good corners. In
// WeldedCorner two points lie only about 0.0014 apart, so two distinct ones remain, too few for a
// polygon. The sliver has three distinct points but a height of 1e-7, which counts as a straight
// line.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ConvexPieceTest,
    ::testing::Values(
        PieceCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, PieceProblem::None},
        PieceCase{"ClockwiseTriangle", {{0, 0}, {0, 1}, {1, 0}}, PieceProblem::None},
        PieceCase{"Octagon",
                  {{1, 0},
                   {0.7f, 0.7f},
                   {0, 1},
                   {-0.7f, 0.7f},
                   {-1, 0},
                   {-0.7f, -0.7f},
                   {0, -1},
                   {0.7f, -0.7f}},
                  PieceProblem::None},
        PieceCase{"SquareWithRepeatedCorner",
                  {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 1}},
                  PieceProblem::None},
        PieceCase{"NineVertices", NinePoints(), PieceProblem::TooManyPoints},
        PieceCase{"TwoPoints", {{0, 0}, {1, 0}}, PieceProblem::TooFewPoints},
        PieceCase{"WeldedCorner", {{0, 0}, {1, 0}, {1.001f, 0.001f}}, PieceProblem::Welded},
        PieceCase{"AllOnePoint", {{2, 2}, {2, 2}, {2, 2}}, PieceProblem::Welded},
        PieceCase{"Collinear", {{0, 0}, {1, 1}, {2, 2}}, PieceProblem::Collinear},
        PieceCase{"NearlyCollinearSliver", {{0, 0}, {1, 0}, {2, 1e-7f}}, PieceProblem::Collinear},
        PieceCase{"NaN", {{0, 0}, {1, 0}, {kNaN, 1}}, PieceProblem::NotFinite},
        PieceCase{"Infinite", {{0, 0}, {kInf, 0}, {0, 1}}, PieceProblem::NotFinite}),
    [](const auto& p) { return std::string(p.param.name); });

class ShapesTest : public PhysicsTest {};

TEST_F(ShapesTest, BadPiecesAreLeftOutWithAWarningAndTheWorldRunsOn) {
    Floor();
    GameObject& line = Make("Line", {0, 2});
    line.AddComponent<Rigidbody2D>();
    auto& poly = line.AddComponent<PolygonCollider2D>();
    std::vector<std::vector<Vec2>> paths{
        {{-1, 0}, {1, 0}, {0, 0.5f}},        // good
        {{0, 0}, {0.001f, 0}, {0, 0.001f}},  // welded
        {{0, 0}, {1, 1}, {2, 2}},            // collinear
        NinePoints(),                        // nine points
        {{0, 0}, {kNaN, 0}, {0, 1}},         // NaN
        {},                                  // empty
    };
    // The count comes first, since SetPath fills an existing slot by index. The slots keep their
    // numbers even when a piece is rejected, which is how the warning can name paths 1 to 5.
    poly.SetPathCount(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        poly.SetPath(i, paths[i]);
    }
    // The drop of 2 units takes about 32 steps. The rest would expose a warning repeated per step.
    Step(60);
    EXPECT_EQ(world().PieceCount(poly), 1u);
    ASSERT_EQ(warnings.size(), 1u) << "one warning per change of the shape, not per step";
    for (const char* part : {"'Line'", "path 1", "path 2", "path 3", "path 4", "path 5"}) {
        EXPECT_NE(warnings[0].find(part), std::string::npos) << part << " in: " << warnings[0];
    }
    // The good piece must not be named among the rejected ones.
    EXPECT_EQ(warnings[0].find("path 0"), std::string::npos);
    EXPECT_LT(line.transform().position().y, 0.5f);  // the good piece fell onto the floor
}

// Pieces far out (placed by a huge offset or scale) would abort Box2D's time-of-impact solver or
// turn whole worlds to NaN: they are left out like any other bad piece.
TEST_F(ShapesTest, PiecesBeyondTheWorldBoundAreLeftOut) {
    Floor();
    // From twice the bound up to near the largest float, about 3.4e38, where multiplying two
    // coordinates overflows to infinity. The check therefore has to come before any area or mass
    // is worked out.
    const float far[] = {2e4f, 5e9f, 1e7f, 3e38f};
    std::vector<Collider2D*> colliders;
    for (float at : far) {
        GameObject& go = Make(fmt::format("Far{}", at), {0, 2});
        go.AddComponent<Rigidbody2D>();
        auto& poly = go.AddComponent<PolygonCollider2D>();
        poly.SetPathCount(1);
        poly.SetPath(0, std::vector<Vec2>{{at, 0}, {at + 1, 0}, {at, 1}});
        colliders.push_back(&poly);
        auto& circle = go.AddComponent<CircleCollider2D>();
        // The circle goes far out along -y while the triangle goes along +x, so both axes and two
        // kinds of collider are covered.
        circle.SetOffset({0, -at});
        circle.SetRadius(0.5f);
        colliders.push_back(&circle);
    }
    GameObject& near = Make("Near", {0, 2});
    near.AddComponent<Rigidbody2D>();
    auto& good = Box(near, {1, 1});
    Step(60);
    for (Collider2D* c : colliders) {
        EXPECT_EQ(world().PieceCount(*c), 0u) << c->gameObject().name();
    }
    // One warning per collider: four objects with two each make 8.
    ASSERT_EQ(warnings.size(), std::size(far) * 2);
    EXPECT_NE(warnings[0].find("beyond the world bound of 10000 units"), std::string::npos)
        << warnings[0];
    EXPECT_EQ(world().PieceCount(good), 1u);
    EXPECT_NEAR(near.transform().position().y, 0.5f, 0.05f) << "the world runs on";
}

// A body that flies or is put beyond the bound leaves the simulation, once logged, and the
// others go on; put back inside, it is simulated again.
TEST_F(ShapesTest, ABodyBeyondTheWorldBoundIsTakenOutUntilMovedBack) {
    Floor();
    // The floor ends at x = 10, so at 50 the box falls past it.
    GameObject& faller = Make("Faller", {50, 0});  // nothing under it: falls for ever
    faller.AddComponent<Rigidbody2D>();
    Box(faller, {0.2f, 0.2f});
    // Beyond the bound from the start, so its warning comes long before the one for Faller. The
    // checks on warnings[0] and warnings[1] depend on that order.
    GameObject& placed = Make("Placed", {0, 1e9f});
    placed.AddComponent<Rigidbody2D>();
    Box(placed, {1, 1});
    GameObject& rock = Make("Rock", {2, 2});
    rock.AddComponent<Rigidbody2D>();
    Box(rock, {1, 1});
    // The top speed of 100 units/s is reached after about 510 steps and 510 units; the other 9490
    // units take some 4750 steps more. That makes about 5260 in all, so 6000 leaves a margin, and
    // far fewer would end before the second warning.
    Step(6000);  // two minutes: at Box2D's top speed of 2 units a step it passes the bound
    ASSERT_EQ(warnings.size(), 2u) << ::testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find("'Placed'"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("'Faller'"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("taken out of the simulation"), std::string::npos);
    const float left = faller.transform().position().y;
    // The transform keeps the last pose inside the bound and is not given the one that broke it.
    EXPECT_TRUE(left < -9000.0f && left >= -1e4f) << "it keeps its last place inside: " << left;
    EXPECT_NEAR(rock.transform().position().y, 0.5f, 0.05f) << "the others go on";

    // Writing the transform is all it takes to bring the body back. The 60 steps cover the fall of
    // 2.5 units, about 36 steps, and the return logs nothing new.
    placed.transform().SetPosition({-2, 3, 0});
    Step(60);
    EXPECT_NEAR(placed.transform().position().y, 0.5f, 0.05f) << "back inside, it falls again";
    EXPECT_EQ(warnings.size(), 2u);
}

struct BadSizeCase {
    const char* name;
    // A function and not a ready collider, because the parameters are built when the tests are
    // registered, before a fixture has an engine. It returns the base class so that circles and
    // boxes fit the same case.
    std::function<Collider2D&(GameObject&)> make;
};

// ShapesTest supplies the engine and the captured warnings; the interface adds only the parameter.
class BadSizeTest : public ShapesTest, public ::testing::WithParamInterface<BadSizeCase> {};

TEST_P(BadSizeTest, IsLeftOut) {
    GameObject& go = Make("Thing", {0, 0});
    go.AddComponent<Rigidbody2D>();
    Collider2D& collider = GetParam().make(go);
    // Two steps, so that a warning given on every step would show up as a second entry.
    Step(2);
    EXPECT_EQ(world().PieceCount(collider), 0u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'Thing'"), std::string::npos);
}

// The lambdas spell out their return type because deduction would drop the reference and return a
// collider by value. The sizes are bad in themselves, while the last two cases start from a good 1
// by 1 box and spoil it by scale.
INSTANTIATE_TEST_SUITE_P(
    Sizes, BadSizeTest,
    ::testing::Values(
        BadSizeCase{"ZeroRadius", [](GameObject& g) -> Collider2D& { return Circle(g, 0); }},
        BadSizeCase{"NegativeRadius", [](GameObject& g) -> Collider2D& { return Circle(g, -1); }},
        BadSizeCase{"NaNRadius", [](GameObject& g) -> Collider2D& { return Circle(g, kNaN); }},
        BadSizeCase{"ZeroBox",
                    [](GameObject& g) -> Collider2D& {
                        return Box(g, {0, 1});
                    }},
        BadSizeCase{"NegativeBox",
                    [](GameObject& g) -> Collider2D& {
                        return Box(g, {-1, 1});
                    }},
        BadSizeCase{"NaNBox",
                    [](GameObject& g) -> Collider2D& {
                        return Box(g, {kNaN, 1});
                    }},
        BadSizeCase{"ZeroScale",
                    [](GameObject& g) -> Collider2D& {
                        // The size is valid, but an x scale of 0 flattens the box to a line.
                        g.transform().SetLocalScale({0, 1, 1});
                        return Box(g, {1, 1});
                    }},
        BadSizeCase{"TinyScale",
                    [](GameObject& g) -> Collider2D& {
                        // Scaled, the box is 0.001 wide and its corners fall together like those
                        // of the welded triangle above.
                        g.transform().SetLocalScale({0.001f, 0.001f, 1});
                        return Box(g, {1, 1});
                    }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShapesTest, ChildCollidersArePlacedThroughTheHierarchy) {
    GameObject& body = Make("Body", {10, 0});
    body.AddComponent<Rigidbody2D>().SetGravityScale(0);
    // Scale and rotation are set after the body is added, and the children still have to be placed
    // by them.
    body.transform().SetLocalRotationZ(90);
    body.transform().SetLocalScale({2, 2, 1});
    GameObject& arm = Make("Arm", {1, 0}, &body.transform());  // local +x is world +y
    auto& box = Box(arm, {0.5f, 0.5f});
    box.SetOffset({0.5f, 0});
    // Centre: body + R90 * 2 * (1 + 0.5, 0) = (10, 3); half-size 0.5 after the scale.
    EXPECT_EQ(Physics2D::OverlapPoint({10, 3.4f}), &box);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 3.6f}), nullptr);
    // Moving the child by code reshapes the body; moving the body does not need to.
    arm.transform().SetLocalPosition({0, 0, 0});
    // With the arm at the body's origin only the offset is left: 2 * 0.5 = 1 above the body.
    EXPECT_EQ(Physics2D::OverlapPoint({10, 1}), &box);
    body.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), &box);
    // The box sits on the child, yet belongs to the body found further up the hierarchy.
    EXPECT_EQ(box.attachedRigidbody(), body.GetComponent<Rigidbody2D>());
}

TEST_F(ShapesTest, TurningAndReparentingReshapeWhatTheyMove) {
    GameObject& centred = Make("Centred", {-5, 0});
    // Turning changes nothing for a circle on its own centre, moves one that is off centre, and
    // alters what a box covers. The three objects stand for these three cases, and none of them
    // has a body.
    Circle(centred, 0.5f);
    GameObject& offCentre = Make("OffCentre", {0, 0});
    Circle(offCentre, 0.5f).SetOffset({1, 0});
    GameObject& box = Make("Box", {5, 0});
    Box(box, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({5.6f, 0}), nullptr);
    // Turned in two stages with a step between, so the second turn starts from shapes that were
    // already rebuilt once.
    for (GameObject* go : {&centred, &offCentre, &box}) {
        go->transform().SetLocalRotationZ(45);
    }
    Step();
    for (GameObject* go : {&centred, &offCentre, &box}) {
        go->transform().SetLocalRotationZ(90);
    }
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({-5, 0})->gameObject().name(), "Centred");
    // A quarter turn carries the offset (1, 0) to (0, 1), and the old place must be empty.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1})->gameObject().name(), "OffCentre");
    // At 45 degrees a corner reaches 5 + 0.707, so 5.6 is now covered, though it lay outside the
    // upright box.
    box.transform().SetLocalRotationZ(45);
    EXPECT_EQ(Physics2D::OverlapPoint({5.6f, 0})->gameObject().name(), "Box");  // a corner

    // Under a body and out again: the collider goes with the body, then stays behind.
    GameObject& carrier = Make("Carrier", {0, -10});
    auto& body = carrier.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    auto& ring = *centred.GetComponent<CircleCollider2D>();
    // Without the second argument the world place is kept: the circle stays at (-5, 0), which is
    // (-5, 10) seen from the carrier. When the carrier drops to -20 the circle comes to -10.
    centred.transform().SetParent(&carrier.transform());
    Step();
    EXPECT_EQ(ring.attachedRigidbody(), &body);
    carrier.transform().SetPosition({0, -20});
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({-5, -10})->gameObject().name(), "Centred");
    // Leaving the parent keeps the world place too, so the carrier's next move to -30 must not
    // take the circle along.
    centred.transform().SetParent(nullptr);
    carrier.transform().SetPosition({0, -30});
    Step();
    EXPECT_EQ(ring.attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-5, -10})->gameObject().name(), "Centred");
}

TEST_F(ShapesTest, LineOfTrianglesBuiltWhileParkedFallsWhenSimulated) {
    // The line drawer's pattern: an unsimulated body, triangles written one path at a time,
    // then switched into the simulation with a push.
    Floor();
    GameObject& drawer = Make("Drawer", {0, 0});
    auto& body = drawer.AddComponent<Rigidbody2D>();
    body.SetSimulated(false);
    auto& poly = drawer.AddComponent<PolygonCollider2D>();
    std::vector<Vec2> points;
    for (int i = 0; i <= 50; ++i) {
        points.push_back({-2.5f + 0.1f * static_cast<float>(i), 3.0f});
    }
    const std::size_t n = points.size();
    // Two triangles per segment: 51 points give 50 segments and 100 paths.
    poly.SetPathCount(2 * n - 2);
    std::vector<Vec2> tri(3);
    const float h = 0.1f;
    // The first triangles fill slots 0 to 49 and the second ones 50 to 99, as i - 1 and n - 2 + i
    // run over i = 1 to 50. No slot is left empty, which would bring a warning.
    for (std::size_t i = 1; i < n; ++i) {
        Vec2 r0 = points[i - 1] + Vec2(0, -h), l0 = points[i - 1] + Vec2(0, h);
        Vec2 r1 = points[i] + Vec2(0, -h), l1 = points[i] + Vec2(0, h);
        // The buffer is used again for the next path, which relies on SetPath taking a copy of the
        // points.
        tri = {r0, l0, r1};
        poly.SetPath(i - 1, tri);
        tri = {l0, r1, l1};
        poly.SetPath(n - 2 + i, tri);
    }
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);  // parked: not in queries
    // Pieces are counted as they were given, before joining; shapes are what is left for Box2D
    // after it. Both are known although the body is not simulated yet.
    EXPECT_EQ(world().PieceCount(poly), 2 * n - 2);
    EXPECT_EQ(world().ShapeCount(poly), 1u);  // a straight run: one box for Box2D
    body.SetSimulated(true);
    // Without a mode this is a force and lasts one step, so at mass 1 it adds a speed of only 0.02
    // * 50 = 1.
    body.AddForce({0, -50});
    Step(80);
    EXPECT_TRUE(warnings.empty());
    // The line's lower edge is 3 - 0.1 = 2.9 above the object's origin, so the origin comes to
    // rest that far below the floor.
    EXPECT_NEAR(drawer.transform().position().y, -2.9f, 0.05f);  // the line rests on the floor
}

TEST_F(ShapesTest, InstantiateClonesTheBodyAndItsColliders) {
    GameObject& tpl = GameObject::CreateTemplate("Tooth");
    auto& body = tpl.AddComponent<Rigidbody2D>();
    body.SetMass(3);
    body.SetDrag(1.5f);
    body.SetGravityScale(0.25f);
    body.SetFreezeRotation(true);
    body.SetBodyType(RigidbodyType2D::Kinematic);
    auto& poly = tpl.AddComponent<PolygonCollider2D>();
    poly.SetOffset({0.5f, 0});
    poly.SetPathCount(1);
    std::vector<Vec2> tri{{0, 0}, {1, 0}, {0, 1}};
    poly.SetPath(0, tri);
    GameObject& sense = GameObject::CreateTemplate("Sense");
    // The child hangs under the template before cloning, so Instantiate has to copy the whole tree
    // and not just the root.
    sense.transform().SetParent(&tpl.transform(), false);
    sense.transform().SetLocalPosition({0, 5, 0});
    Circle(sense, 2).SetTrigger(true);

    GameObject& clone = Instantiate(tpl, Vec3{5, 0, 0}, 0.0f);
    auto* cloneBody = clone.GetComponent<Rigidbody2D>();
    ASSERT_NE(cloneBody, nullptr);
    EXPECT_EQ(cloneBody->mass(), 3.0f);
    EXPECT_EQ(cloneBody->drag(), 1.5f);
    EXPECT_EQ(cloneBody->gravityScale(), 0.25f);
    EXPECT_TRUE(cloneBody->freezeRotation());
    EXPECT_EQ(cloneBody->bodyType(), RigidbodyType2D::Kinematic);
    auto* clonePoly = clone.GetComponent<PolygonCollider2D>();
    ASSERT_NE(clonePoly, nullptr);
    ASSERT_EQ(clonePoly->pathCount(), 1u);
    // The path comes back as it was set; the offset is kept apart and is not added into the
    // points.
    EXPECT_EQ(clonePoly->GetPath(0), tri);
    EXPECT_EQ(clonePoly->offset(), Vec2(0.5f, 0));
    auto* cloneSense = clone.transform().GetChild(0).gameObject().GetComponent<CircleCollider2D>();
    ASSERT_NE(cloneSense, nullptr);
    EXPECT_TRUE(cloneSense->isTrigger());
    EXPECT_EQ(cloneSense->radius(), 2.0f);

    // The clone's triangle starts at 5 + 0.5, so (5.7, 0.2) lies inside it. The circle around (5,
    // 5) with radius 2 reaches up to 7.
    EXPECT_EQ(Physics2D::OverlapPoint({5.7f, 0.2f}), clonePoly);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 6.9f}), cloneSense);
    // The copied circle must find the clone's own body, not the one on the template.
    EXPECT_EQ(cloneSense->attachedRigidbody(), cloneBody);
    EXPECT_EQ(Physics2D::OverlapPoint({0.7f, 0.2f}), nullptr);  // the template is inert
}

}  // namespace
}  // namespace physics_test
