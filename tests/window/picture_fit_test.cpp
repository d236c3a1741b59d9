// The game's phone-shaped picture in windows and on displays of other shapes: fitted, centred,
// never stretched, and the pointer mapped back onto it.
#include "engine/core/picture_fit.h"

#include <gtest/gtest.h>

namespace {

using engine::FitPicture;
using engine::PictureFit;
using engine::PixelSize;

constexpr PixelSize kPhone{540, 960};

// `want` lists the picture's left, top, width and height in output pixels, then the scale from
// screen to output pixels.
struct FitCase {
    const char* what;
    PixelSize screen;
    PixelSize output;
    PictureFit want;
};

// The smaller of the two side ratios decides the scale. For 1000x900 they are 1000/540 = 1.85 and
// 900/960 = 0.9375, so the width is 540 * 0.9375 = 506.25, rounded to 506, and the left bar is
// (1000 - 506) / 2 = 247. Sizes round to the nearest pixel (607.5 becomes 608), while the scale
// stays the unrounded ratio.
TEST(PictureFitTest, FitsCentredWithBarsOnTheOtherSides) {
    const FitCase cases[] = {
        {"same size", kPhone, {540, 960}, {0, 0, 540, 960, 1.0f}},
        {"twice the size", kPhone, {1080, 1920}, {0, 0, 1080, 1920, 2.0f}},
        {"wider: bars left and right", kPhone, {1000, 900}, {247, 0, 506, 900, 0.9375f}},
        {"taller: bars above and below", kPhone, {540, 1200}, {0, 120, 540, 960, 1.0f}},
        {"landscape window", kPhone, {1920, 1080}, {656, 0, 608, 1080, 1.125f}},
        {"smaller than the screen", kPhone, {270, 600}, {0, 60, 270, 480, 0.5f}},
        {"odd leftover splits down", kPhone, {541, 960}, {0, 0, 540, 960, 1.0f}},
        {"9:20 phone in a square", {1080, 2400}, {800, 800}, {220, 0, 360, 800, 1.0f / 3.0f}},
    };
    for (const FitCase& c : cases) {
        PictureFit got = FitPicture(c.screen, c.output);
        EXPECT_EQ(got.x, c.want.x) << c.what;
        EXPECT_EQ(got.y, c.want.y) << c.what;
        EXPECT_EQ(got.width, c.want.width) << c.what;
        EXPECT_EQ(got.height, c.want.height) << c.what;
        EXPECT_FLOAT_EQ(got.scale, c.want.scale) << c.what;
        // Never stretched: the picture keeps the screen's shape to within a pixel's rounding.
        EXPECT_NEAR(static_cast<double>(got.width) / got.height,
                    static_cast<double>(c.screen.width) / c.screen.height, 2.0 / got.height)
            << c.what;
        // Rounding a side up must not push the picture past the output's edge.
        EXPECT_LE(got.x + got.width, c.output.width) << c.what;
        EXPECT_LE(got.y + got.height, c.output.height) << c.what;
    }
}

// One zero side is enough, in the output or in the screen; the scale is then 0 and not the result
// of a division by zero.
TEST(PictureFitTest, NothingToDrawIntoGivesAnEmptyFit) {
    EXPECT_TRUE(FitPicture(kPhone, {0, 0}).empty()) << "a minimised window";
    EXPECT_TRUE(FitPicture(kPhone, {540, 0}).empty());
    EXPECT_TRUE(FitPicture({0, 960}, {540, 960}).empty());
    EXPECT_EQ(FitPicture(kPhone, {0, 0}).scale, 0.0f);
}

// Window y grows downwards and screen y upwards, so the vertical axis is flipped. For (100, 450):
// x = (100 - 247) / 0.9375 = -156.8 and y = 960 - 450 / 0.9375 = 480. Points on the bars are not
// clamped here.
TEST(PictureFitTest, WindowPointsMapOntoTheScreenFromTheBottomLeft) {
    PictureFit fit = FitPicture(kPhone, {1000, 900});  // picture at x 247..753
    struct {
        engine::Vec2 window;
        engine::Vec2 screen;
    } const cases[] = {
        {{247, 0}, {0, 960}},          // the picture's top left
        {{753, 900}, {540, 0}},        // its bottom right
        {{500, 450}, {270.0f, 480}},   // the middle
        {{100, 450}, {-156.8f, 480}},  // on the left bar: beyond the screen's edge
    };
    for (const auto& c : cases) {
        engine::Vec2 got = engine::OutputToScreen(fit, kPhone, c.window);
        // A pixel of slack covers the rounded picture: the window's middle maps to (500 - 247) /
        // 0.9375 = 269.87, not 270.
        EXPECT_NEAR(got.x, c.screen.x, 1.0f) << c.window.x << "," << c.window.y;
        EXPECT_NEAR(got.y, c.screen.y, 1.0f) << c.window.x << "," << c.window.y;
    }
    EXPECT_FALSE(engine::IsOnScreen(kPhone, {-0.5f, 10}));
    // The far edges count as on the screen, so a clamped point passes this check too.
    EXPECT_TRUE(engine::IsOnScreen(kPhone, {540, 960}));
    EXPECT_EQ(engine::ClampToScreen(kPhone, {-20, 1000}), (engine::Vec2{0, 960}));
}

// The scale is the smaller side ratio but never above 1. A usable height of 720 gives 720 / 960 =
// 0.75 and so 405x720; for 1200x900 the width decides, 800 / 1200, giving 800x600. An unknown
// display size of 0x0 leaves the size alone instead of shrinking it to nothing.
TEST(PictureFitTest, FirstWindowSizeShrinksToTheDisplayKeepingItsShape) {
    struct {
        const char* what;
        PixelSize screen;
        PixelSize usable;
        PixelSize want;
    } const cases[] = {
        {"fits as it is", kPhone, {1920, 1040}, {540, 960}},
        {"never grows", kPhone, {3840, 2100}, {540, 960}},
        {"laptop: too tall", kPhone, {1366, 720}, {405, 720}},
        {"phone-sized screen on a full-HD display", {1080, 2400}, {1920, 1040}, {468, 1040}},
        {"too wide for a narrow display", {1200, 900}, {800, 1000}, {800, 600}},
        {"the display does not say", kPhone, {0, 0}, {540, 960}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::FitWindowToDisplay(c.screen, c.usable), c.want) << c.what;
    }
}

}  // namespace
