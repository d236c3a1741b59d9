/*
 * Queues pointer events and checks what the static Input calls report once a frame has run, then
 * checks camera conversions and the seeded random source. Queued events take effect through
 * engine.Frame, so a test queues first, runs a frame and then reads. Press and release flags last
 * for one frame, which is why the first test runs a second, empty one.
 */
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "recorder.h"

using namespace engine;
using engine_test::EngineTest;

namespace {

class InputCameraTest : public EngineTest {};

TEST_F(InputCameraTest, PressAndReleaseInOneFrameAreBothSeen) {
    Input::QueueEvent({PointerEvent::Kind::Down, {10, 20}});
    Input::QueueEvent({PointerEvent::Kind::Up, {10, 20}});
    engine.Frame(0.016);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    engine.Frame(0.016);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// With multi-touch off, finger 1 stays the pointer: finger 2's press at 50 and move to 60 leave
// one touch and mouse x at 1.
TEST_F(InputCameraTest, SecondFingerIsIgnoredWithMultiTouchOff) {
    Input::SetMultiTouchEnabled(false);
    Input::QueueEvent({PointerEvent::Kind::Down, {1, 1}, true, 1});
    Input::QueueEvent({PointerEvent::Kind::Down, {50, 50}, true, 2});
    Input::QueueEvent({PointerEvent::Kind::Move, {60, 60}, true, 2});
    engine.Frame(0.016);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::mousePosition().x, 1.0f);
    Input::QueueEvent({PointerEvent::Kind::Up, {2, 2}, true, 1});
    engine.Frame(0.016);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A lifted finger can still be read as touch 0 in the frame of its release.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_THROW(Input::GetTouch(3), ArgumentOutOfRangeException);
}

TEST_F(InputCameraTest, CameraConvertsBetweenScreenViewportAndWorld) {
    engine.environment().screenWidth = 540;
    engine.environment().screenHeight = 960;
    GameObject& go = GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    auto& cam = go.AddComponent<Camera>();
    go.transform().SetPosition({0, 0, -10});
    ASSERT_EQ(Camera::main(), &cam);
    Vec3 topRight = cam.ScreenToWorldPoint({540, 960, 10});
    // The top edge lies 5 units above the centre, so the right edge is at 5 * 540 / 960 = 2.8125.
    // Depth 10 from a camera at z -10 lands on z 0.
    EXPECT_NEAR(topRight.x, 5.0f * 540.0f / 960.0f, 1e-4);
    EXPECT_NEAR(topRight.y, 5.0f, 1e-4);
    EXPECT_NEAR(topRight.z, 0.0f, 1e-4);
    Vec3 back = cam.WorldToScreenPoint({1, -2, 0});
    Vec3 world = cam.ScreenToWorldPoint(back);
    EXPECT_NEAR(world.x, 1.0f, 1e-4);
    EXPECT_NEAR(world.y, -2.0f, 1e-4);
    EXPECT_NEAR(cam.WorldToViewportPoint({0, 0, 0}).x, 0.5f, 1e-6);
}

TEST_F(InputCameraTest, RandomIsSeedableWithTheUsualRanges) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::Range(0, 3));
    Random::InitState(42);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Random::Range(0, 3), first[static_cast<std::size_t>(i)]);
    // For integers the upper bound is left out, so Range(5, 7) gives 5 or 6, and sawTop makes sure
    // that 6 does turn up. The float overload may return its upper bound.
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(5, 7);
        EXPECT_TRUE(v == 5 || v == 6);
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        sawTop |= v == 6;
    }
    EXPECT_TRUE(sawTop);
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
