// The mouse as the finger in a window showing the screen's picture with bars beside it.
#include "engine/backend/window_pointer.h"

#include <gtest/gtest.h>

namespace {

using engine::PointerEvent;
using Kind = engine::PointerEvent::Kind;

constexpr engine::PixelSize kScreen{540, 960};
constexpr engine::PixelSize kWide{1000, 900};  // picture at x 247..753, 0.9375 window px a pixel

class WindowPointerTest : public ::testing::Test {
  protected:
    // Passes no finger id, which makes the event the mouse's. An empty result means that the game
    // gets no event.
    std::optional<PointerEvent> Mouse(Kind kind, float x, float y) {
        return pointer.Translate(kind, {x, y}, kWide, kScreen);
    }
    engine::WindowPointer pointer;
};

TEST_F(WindowPointerTest, PressOnThePictureReachesTheScreenPoint) {
    auto down = Mouse(Kind::Down, 500, 450);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, Kind::Down);
    EXPECT_NEAR(down->position.x, 270.0f, 1.0f);
    EXPECT_NEAR(down->position.y, 480.0f, 1.0f);
    EXPECT_FALSE(down->touch);
    auto up = Mouse(Kind::Up, 500, 450);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, Kind::Up);
}

// A release counts only if its press was taken, so the game never sees an up without a down. The
// last press shows that a refused one leaves nothing behind to block the next.
TEST_F(WindowPointerTest, PressOnABarIsNobodysTouchAndNeitherIsItsRelease) {
    EXPECT_FALSE(Mouse(Kind::Down, 100, 450));
    EXPECT_FALSE(Mouse(Kind::Up, 500, 450)) << "released over the picture, pressed on the bar";
    EXPECT_TRUE(Mouse(Kind::Move, 100, 450)) << "the mouse still hovers";
    EXPECT_TRUE(Mouse(Kind::Down, 300, 450));
}

// While pressed, positions are clamped to the screen instead of dropped. (990, -40) maps to about
// (792.5, 1002.7) and becomes (540, 960). The release has to arrive from anywhere, or the game
// would hold the press for ever.
TEST_F(WindowPointerTest, DragOutOfThePictureStaysOnItsEdge) {
    ASSERT_TRUE(Mouse(Kind::Down, 700, 450));
    auto out = Mouse(Kind::Move, 990, -40);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->position, (engine::Vec2{540, 960}));
    auto up = Mouse(Kind::Up, 2000, 2000);  // released outside the window altogether
    ASSERT_TRUE(up);
    EXPECT_EQ(up->position, (engine::Vec2{540, 0}));
}

TEST_F(WindowPointerTest, TouchesKeepTheirFingerAndDoNotHover) {
    // A finger that is not down has no position to report, unlike the mouse, whose moves pass
    // without a press.
    EXPECT_FALSE(pointer.Translate(Kind::Move, {500, 450}, kWide, kScreen, 7));
    auto down = pointer.Translate(Kind::Down, {500, 450}, kWide, kScreen, 7);
    ASSERT_TRUE(down);
    EXPECT_TRUE(down->touch);
    EXPECT_EQ(down->fingerId, 7);
    // Presses are tracked per pointer: finger 7 being down does not let a mouse release through,
    // and that refused release does not end the finger's press.
    EXPECT_FALSE(Mouse(Kind::Up, 500, 450)) << "the mouse was never pressed";
    EXPECT_TRUE(pointer.Translate(Kind::Up, {500, 450}, kWide, kScreen, 7));
}

// A window of size 0x0 shows no picture, so there is nothing to map the press onto.
TEST_F(WindowPointerTest, MinimisedWindowTakesNoPointer) {
    EXPECT_FALSE(pointer.Translate(Kind::Down, {0, 0}, {0, 0}, kScreen));
}

}  // namespace
