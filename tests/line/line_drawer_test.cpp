// The line drawer in the shipped game scene: a level entered through the game state, its layout
// switched off so the play field is empty, and test obstacles placed where a case needs them.
// The pointer goes through the engine's input as the window's would.

#include "tests/loop/loop_fixture.h"

#include "engine/core/camera.h"
#include "engine/physics/box_collider2d.h"
#include "game/line_drawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;
using MyGame::GameStatus;
using MyGame::LineDrawer;

// Drives the line drawer with queued pointer events, one to a frame, and checks the points it
// takes, the game status, the physics body and the "line" trace events. World points become screen
// pixels through the main camera, so the drawer has to convert them back as it would for a real
// finger. A press in Ready opens a stroke (Drawing), a release or a spent length budget ends it
// (Attack), and GameStart() returns to Ready. Cases that depend on the point distance or the
// budget set it on the game before pressing.
class LineDrawerTest : public loop_test::LoopTest {
  protected:
    LineDrawerTest() {
        Play();
        // An empty play field: the layout's own colliders stay out of every case.
        game().LevelObject()->SetActive(false);
        drawer = game().m_PlayRoot->GetComponentInChildren<LineDrawer>();
        // Events from entering the level are dropped, so Lines() counts from the first press of
        // the case.
        events.clear();
    }

    static engine::Engine& Engine() { return engine::Engine::Current(); }
    static Vec2 Screen(Vec2 world) {
        return engine::Camera::main()->WorldToScreenPoint(Vec3(world)).xy();
    }
    // One pointer event in screen pixels, then a frame.
    void Pointer(engine::PointerEvent::Kind kind, Vec2 screen) {
        // The frame runs before the next event is queued, so a press and the moves after it reach
        // the drawer in separate frames.
        engine::Input::QueueEvent({kind, screen});
        Frames(1);
    }
    void Press(Vec2 world) { Pointer(engine::PointerEvent::Kind::Down, Screen(world)); }
    void Move(Vec2 world) { Pointer(engine::PointerEvent::Kind::Move, Screen(world)); }
    // Lifts at the last pointer position, so the release itself adds no movement to the stroke.
    void Release() { Pointer(engine::PointerEvent::Kind::Up, Engine().input().position); }
    // Press at `points[0]`, move through the rest; no release.
    void Stroke(const std::vector<Vec2>& points) {
        Press(points[0]);
        for (std::size_t i = 1; i < points.size(); ++i) {
            Move(points[i]);
        }
    }
    // `at` is the middle and `size` the full width and height: {0.5, 2} at the origin reaches from
    // y = -1 to y = 1.
    static engine::GameObject& Wall(Vec2 at, Vec2 size) {
        engine::GameObject& go = engine::GameObject::Create("TestWall");
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider2D>().SetSize(size);
        return go;
    }
    std::vector<engine::TraceFields> Lines() const { return Events("line"); }

    LineDrawer* drawer = nullptr;
};

TEST_F(LineDrawerTest, PressesOnTheInterfaceOnAColliderOrOutsideReadyStartNothing) {
    ASSERT_NE(drawer, nullptr);
    ASSERT_EQ(game().GetGameStatus(), GameStatus::Ready);
    engine::GameObject* hintButton = GameFramework::FindClickTarget("BoosterHint");
    ASSERT_NE(hintButton, nullptr);
    std::optional<Vec2> onButton = GameFramework::VisibleScreenCentre(*hintButton);
    ASSERT_TRUE(onButton.has_value());
    // Covers x from 1.5 to 2.5 and y from -0.5 to 0.5, so the press at (2.2, 0.1) falls inside it
    // but off its centre.
    Wall({2, 0}, {1, 1});

    struct Case {
        const char* what;
        GameStatus status;
        Vec2 screen;
    };
    const Case cases[] = {
        {"on the interface", GameStatus::Ready, *onButton},
        {"on a collider", GameStatus::Ready, Screen({2.2f, 0.1f})},
        {"while attacking", GameStatus::Attack, Screen({0, 0})},
        {"after a win", GameStatus::Win, Screen({0, 0})},
    };
    for (const Case& c : cases) {
        game().SetGameStatus(c.status);
        Pointer(engine::PointerEvent::Kind::Down, c.screen);
        // Dragging on after the refused press must not open a stroke late, even where the pointer
        // has left the button or the wall.
        Pointer(engine::PointerEvent::Kind::Move, c.screen + Vec2(80, 0));
        Release();
        EXPECT_EQ(game().GetGameStatus(), c.status) << c.what;
        EXPECT_FALSE(drawer->IsDrawing()) << c.what;
        EXPECT_TRUE(drawer->Points().empty()) << c.what;
    }
    EXPECT_TRUE(Lines().empty());
}

TEST_F(LineDrawerTest, APointExactlyTheMinimumAwayIsTakenOneJustShortIsNot) {
    // The distance the drawer itself will measure between the two pointer positions.
    const Vec2 a = Screen({-1, 0});
    const Vec2 b = a + Vec2(37, 21);
    const engine::Camera& camera = *engine::Camera::main();
    Vec3 wa = camera.ScreenToWorldPoint({a.x, a.y, 10});
    Vec3 wb = camera.ScreenToWorldPoint({b.x, b.y, 10});
    // Uses the camera's own results instead of a distance worked out by hand, because the exact
    // case needs the same float to the last bit. The first point has its depth set to 0 and the
    // second keeps the one the camera gave.
    const float d = Vec3::Distance(wb, {wa.x, wa.y, 0});
    for (bool shortBy : {true, false}) {
        // nextafter gives the smallest float above `d`, so the two rounds differ by a single float
        // step. Together they pin the comparison down: a distance equal to the minimum counts.
        game().m_PointDistanceMin = shortBy ? std::nextafter(d, 1e9f) : d;
        // The round before ended in Attack, where a press starts nothing.
        game().SetGameStatus(GameStatus::Ready);
        Pointer(engine::PointerEvent::Kind::Down, a);
        Pointer(engine::PointerEvent::Kind::Move, b);
        EXPECT_EQ(drawer->Points().size(), shortBy ? 1u : 2u) << (shortBy ? "just short" : "exact");
        Release();
        EXPECT_EQ(game().GetGameStatus(), GameStatus::Attack);
    }
}

// A refused point is dropped and the last accepted one stays the start of the next segment. From
// (-1.5, 1.5) to (1.5, 0) the line crosses x = 0 at y = 0.75, below the wall's top at 1, so it is
// refused; going by (1.5, 1.5) passes above.
TEST_F(LineDrawerTest, ASegmentThroughAnObstacleIsRefusedAndTheStrokeGoesRoundIt) {
    Wall({0, 0}, {0.5f, 2});
    game().m_PointDistanceMin = 0.2f;
    Stroke({{-1.5f, 0}, {1.5f, 0}});  // straight through the wall
    EXPECT_EQ(drawer->Points().size(), 1u);
    Move({-1.5f, 1.5f});  // above the wall's top edge
    Move({1.5f, 0});      // through the wall again from the new point
    Move({1.5f, 1.5f});
    Move({1.5f, 0});  // now clear of it
    const std::vector<Vec2>& points = drawer->Points();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[1].y, 1.5f, 1e-3f);
    EXPECT_NEAR(points[2].x, 1.5f, 1e-3f);
    EXPECT_NEAR(points[3].y, 0.0f, 1e-3f);
    Release();
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Attack);
}

TEST_F(LineDrawerTest, TheBudgetEndsTheStrokeWithoutARelease) {
    game().m_PointDistanceMin = 0.1f;
    game().m_LineLengthMax = 1.0f;
    Press({-2, 0});
    float x = -2.0f;
    // The limit on x ends the loop if the budget fails to, so the case fails on the status below
    // instead of hanging.
    while (game().GetGameStatus() == GameStatus::Drawing && x < 2.0f) {
        x += 0.3f;
        Move({x, 0});
    }
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Attack);
    EXPECT_TRUE(engine::Input::GetMouseButton(0)) << "the finger is still down";
    EXPECT_GE(drawer->LineLength(), 1.0f);
    // The point that crosses the budget is kept: steps of 0.3 give lengths 0.3, 0.6, 0.9 and 1.2,
    // and the stroke ends at 1.2. The last 1e-3 allows for rounding on the way through the screen.
    EXPECT_LT(drawer->LineLength(), 1.0f + 0.3f + 1e-3f) << "over by less than one segment";
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1].value("what", ""), "end");
    // Moving and lifting the finger afterwards changes nothing.
    std::size_t taken = drawer->Points().size();
    // A full unit further on, well past the minimum distance of 0.1, so an open stroke would have
    // room to take this point.
    Move({x + 1, 0});
    Release();
    EXPECT_EQ(drawer->Points().size(), taken);
    EXPECT_EQ(Lines().size(), 2u);
}

// One point makes no segment, and 2 * 1 - 2 = 0 triangles. The body is simulated all the same, and
// the end event still reports the point.
TEST_F(LineDrawerTest, ATapGivesABodyWithNoShapeAndStartsTheAttack) {
    Press({0, 0});
    Release();
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Attack);
    auto* body = drawer->GetComponent<engine::Rigidbody2D>();
    EXPECT_TRUE(body->simulated());
    EXPECT_EQ(drawer->GetComponent<engine::PolygonCollider2D>()->pathCount(), 0u);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1]["points"], 1);
    EXPECT_EQ(Lines()[1]["triangles"], 0);
    EXPECT_EQ(Lines()[1]["skipped"], 0);
}

TEST_F(LineDrawerTest, AFinishedLineIsABodyOfTwoNMinusTwoTrianglesPushedDownOnce) {
    game().m_PointDistanceMin = 0.25f;
    // Neighbouring points are about 1.12 apart, well over the minimum, so all five are taken and
    // make 8 triangles.
    Stroke({{-2, 1}, {-1, 1.5f}, {0, 1}, {1, 1.5f}, {2, 1}});
    const std::size_t n = drawer->Points().size();
    ASSERT_EQ(n, 5u);
    Release();
    auto* body = drawer->GetComponent<engine::Rigidbody2D>();
    auto* collider = drawer->GetComponent<engine::PolygonCollider2D>();
    EXPECT_EQ(collider->pathCount(), 2 * n - 2);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1]["triangles"], 2 * n - 2);
    EXPECT_EQ(Lines()[1]["points"], n);
    // The first step sees gravity and the one push: dv = (g * scale + F / m) * dt.
    const float before = body->velocity().y;
    Engine().Frame(0.02);
    const float g = -9.81f * body->gravityScale();
    // The push is a force, so over one step of 0.02 it changes the speed by FallPower / mass *
    // 0.02. The frame time and this factor have to stay equal.
    const float expected = before + (g - game().FallPower() / body->mass()) * 0.02f;
    EXPECT_NEAR(body->velocity().y, expected, 0.05f);
    Engine().Frame(0.02);
    // The second step may add gravity alone; a push applied again would add its share a second
    // time.
    EXPECT_NEAR(body->velocity().y, expected + g * 0.02f, 0.05f) << "only one push";
    // The drawn line goes down with the body.
    EXPECT_LT(drawer->transform().position().y, 0.0f);
    EXPECT_EQ(drawer->GetComponent<engine::LineRenderer>()->positionCount(), static_cast<int>(n));
}

TEST_F(LineDrawerTest, APressWhileAHintShowsClearsTheHint) {
    game().LevelObject()->SetActive(true);  // the hint reads the layout's path
    game().Hint();
    // Switched off again before the press, so that no collider of the layout can refuse it at (0,
    // -3).
    game().LevelObject()->SetActive(false);
    auto* renderer = drawer->GetComponent<engine::LineRenderer>();
    engine::GameObject& finger = *drawer->m_HintFinger;
    ASSERT_TRUE(finger.activeSelf());
    ASSERT_TRUE(game().IsUsingBooster());
    const int pathPoints = renderer->positionCount();
    ASSERT_GE(pathPoints, 1);
    // Gives the finger's animation time to run, so the press interrupts it midway.
    Frames(20);
    Press({0, -3});
    EXPECT_FALSE(finger.activeSelf());
    EXPECT_FALSE(game().IsUsingBooster());
    EXPECT_EQ(renderer->positionCount(), 1) << "the stroke's first point replaced the path";
    // Hiding the finger is not enough: an animation left running would go on moving the hidden
    // object, and the position 30 frames later would differ.
    const Vec3 resting = finger.transform().position();
    Frames(30);
    EXPECT_EQ(finger.transform().position(), resting) << "the finger's animation stopped";
}

TEST_F(LineDrawerTest, AFrameWithThePointerNeitherHeldNorReleasedLeavesTheStrokeOpen) {
    game().m_PointDistanceMin = 0.2f;
    Stroke({{-1, 0}, {0, 0}});
    ASSERT_EQ(drawer->Points().size(), 2u);
    // The app lost focus mid-stroke: the platform reports no finger, and no lift either.
    Engine().SetFocus(false);
    // Clears the held state directly, without queuing an Up event, so the drawer sees a pointer
    // that is not down but was not released either.
    Engine().inputForTesting().button = false;
    Frames(3);
    EXPECT_TRUE(drawer->IsDrawing());
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Drawing);
    Engine().SetFocus(true);
    // The button has to be held again before the move, or the drawer would see a pointer moving
    // with no finger down.
    Engine().inputForTesting().button = true;
    Move({1, 0});
    EXPECT_EQ(drawer->Points().size(), 3u) << "the stroke goes on";
    Release();
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Attack);
}

// Lets a finished line fall for 60 frames so that position and speed have really changed, then
// checks that GameStart() undoes them along with the points, length and drawn line. The body also
// has to leave the simulation, or it would go on falling while the next stroke is drawn.
TEST_F(LineDrawerTest, TheNextLevelsReadyPutsTheDrawerBackAtRest) {
    Stroke({{-2, 2}, {0, 2.5f}, {2, 2}});
    Release();
    Frames(60);
    auto* body = drawer->GetComponent<engine::Rigidbody2D>();
    ASSERT_LT(body->velocity().y, -1.0f) << "falling";
    game().GameStart();
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Ready);
    EXPECT_FALSE(body->simulated());
    EXPECT_EQ(drawer->transform().position(), Vec3());
    EXPECT_EQ(drawer->transform().rotationZ(), 0.0f);
    EXPECT_TRUE(drawer->Points().empty());
    EXPECT_EQ(drawer->LineLength(), 0.0f);
    EXPECT_EQ(drawer->GetComponent<engine::LineRenderer>()->positionCount(), 0);
    EXPECT_EQ(body->velocity(), Vec2()) << "a new line starts at rest";
    // The old shape, out of the simulation, does not block the next stroke.
    game().LevelObject()->SetActive(false);
    // This is the middle point of the old stroke, so a shape still in the simulation there would
    // refuse the press as any collider does.
    Press({0, 2.5f});
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Drawing);
}

}  // namespace
