// The software target's rasteriser on its own: blending arithmetic, where rotated images and
// strokes land, and drawing at and beyond the edges (run under ASan/UBSan too).
#include "engine/core/engine.h"
#include "engine/render/draw_context.h"
#include "engine/render/raster_pixels.h"
#include "engine/render/stroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace engine {
namespace {

using raster::Mul255;
using raster::Over;

// Texel colour is straight, not premultiplied: {255, 0, 0, 128} means full red at about half
// opacity, and the blending tests expect 128 of red from it. The buffer length is a multiple of
// four, so each step copies one whole texel.
std::shared_ptr<Sprite> Solid(int w, int h, std::array<std::uint8_t, 4> rgba) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < px.size(); i += 4) {
        std::copy(rgba.begin(), rgba.end(), px.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return Sprite::Whole(Texture2D::FromPixels(w, h, px), {0.5f, 0.5f}, 1.0f);
}

// Output bytes of one pixel, y from the bottom as DrawContext counts.
std::array<int, 3> Bytes(const SoftwareTarget& t, int x, int y) {
    // ReadPixel returns channels as floats from 0 to 1. Rounding rather than truncating matters,
    // because a byte such as 127 may come back as 126.99999 after the division and multiplication
    // by 255.
    Color c = t.ReadPixel(x, y);
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

// Counts the pixels that differ from the background, whatever was drawn there. The differences of
// the three channels are summed, and one byte step is about 0.0039, so a total of two steps
// (0.0078) still passes as background while three (0.0118) count as painted.
int Painted(const SoftwareTarget& t, Color background) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            Color c = t.ReadPixel(x, y);
            n += std::fabs(c.r - background.r) + std::fabs(c.g - background.g) +
                             std::fabs(c.b - background.b) >
                         0.01f
                     ? 1
                     : 0;
        }
    }
    return n;
}

TEST(RasterPixelsTest, ByteProductsRoundToNearest) {
    for (std::uint32_t x = 0; x < 256; ++x) {
        for (std::uint32_t y = 0; y < 256; ++y) {
            // The product is at most 65025, so it fits easily, and dividing by 255.0 keeps the
            // fraction. As 255 is odd, no quotient ends in exactly one half, so there is a single
            // right answer for each pair.
            auto exact = static_cast<std::uint32_t>(std::lround(x * y / 255.0));
            ASSERT_EQ(Mul255(x, y), exact) << x << " * " << y;
        }
    }
}

TEST(RasterPixelsTest, OverMatchesTheBlendFormulaAndNeverCarriesIntoTheNextChannel) {
    for (std::uint32_t a : {0u, 1u, 64u, 128u, 200u, 254u, 255u}) {
        for (std::uint32_t c : {0u, 37u, 128u, 255u}) {
            for (std::uint32_t d : {0u, 99u, 255u}) {
                // Premultiplying keeps p no larger than a, which is what holds the blended sum
                // within a byte. With a 128, c 255 and d 255, p is 128 and the background adds
                // 127, exactly 255.
                std::uint32_t p = Mul255(c, a);  // premultiplied source channel
                std::uint32_t src = raster::PackArgb(a, p, p, p);
                std::uint32_t dst = raster::PackArgb(255, d, d, d);
                std::uint32_t out = Over(src, dst);
                double expected = p + d * (255.0 - a) / 255.0;
                // The three colour channels hold the same value, so one expected number serves
                // them all. A channel that overflowed would wrap round to near 0, far outside the
                // tolerance of 1.
                for (int shift : {0, 8, 16}) {
                    EXPECT_NEAR(static_cast<double>((out >> shift) & 0xffu), expected, 1.0)
                        << "a " << a << " c " << c << " d " << d;
                }
                // Alpha sits in the top byte and is compared exactly: anything drawn over an
                // opaque pixel must leave it opaque, and a carry out of the channel below would
                // show here as well.
                EXPECT_EQ(out >> 24, 255u);
            }
        }
    }
}

// Draws into one small target shared by the calls within a test. Members are built in order of
// declaration, so engine_ exists before target_ and outlives it.
class SoftwareRasterTest : public ::testing::Test {
  protected:
    // Red is zero here, so the tests that draw in white can tell painted pixels from background by
    // the red channel alone.
    static constexpr Color kBackground{0, 0, 1, 1};

    // Each call starts from a fresh background, so several drawings in one test don't add up. The
    // context is gone when this returns, and pixels are read after that. EndFrame is not called
    // here; a test that depends on frame boundaries calls it itself.
    void Draw(const std::function<void(DrawContext&)>& draw) {
        DrawContext context(target_, nullptr);
        context.Clear(kBackground);
        draw(context);
    }
    void DrawSprite(const std::shared_ptr<Sprite>& sprite, Vec2 at, float degrees, Vec2 scale,
                    Color tint = Color::white()) {
        Draw([&](DrawContext& c) {
            // The rectangle is centred on the origin, so the sprite turns and scales about its
            // middle and that middle lands on the given point. A 40x20 sprite gives {-20, -10, 40,
            // 20}.
            Rect local{-sprite->rect().width / 2, -sprite->rect().height / 2, sprite->rect().width,
                       sprite->rect().height};
            c.DrawSprite(*sprite, Affine2D::FromTRS(at, degrees, scale), local, tint);
        });
    }
    // Gives each point the same width and plain white, lets BuildStroke turn the points into
    // vertices and indices, and draws those as triangles. This covers the stroke geometry and the
    // triangle filling together.
    void DrawStroke(std::vector<Vec2> points, float width) {
        Draw([&](DrawContext& c) {
            std::vector<StrokePoint> stroke;
            for (Vec2 p : points) {
                stroke.push_back({p, width, Color::white()});
            }
            std::vector<DrawVertex> v;
            std::vector<int> idx;
            BuildStroke(stroke, v, idx);
            c.DrawTriangles(v, idx);
        });
    }

    Engine engine_;
    SoftwareTarget target_{160, 120};
};

// Expected values follow from texel times tint, then blending over blue. For "both halved" the
// alpha is 128/255 * 0.5, about 0.25, so red is 255 * 0.25 = 64, green is half of that, 32, and
// 191 of the blue remains.
TEST_F(SoftwareRasterTest, TranslucentSpritesBlendOverTheBackground) {
    struct Case {
        const char* what;
        std::array<std::uint8_t, 4> texel;
        Color tint;
        std::array<int, 3> expected;
    } cases[] = {
        {"half-transparent texels", {255, 0, 0, 128}, Color::white(), {128, 0, 127}},
        {"opaque texels faded by the tint", {255, 0, 0, 255}, {1, 1, 1, 0.5f}, {128, 0, 127}},
        {"tinted colour", {255, 255, 255, 255}, {0, 1, 0, 1}, {0, 255, 0}},
        {"both halved", {255, 255, 0, 128}, {1, 0.5f, 1, 0.5f}, {64, 32, 191}},
        {"transparent texels leave the background",
         {255, 255, 255, 0},
         Color::white(),
         {0, 0, 255}},
    };
    for (const Case& c : cases) {
        for (float degrees : {0.0f, 30.0f}) {  // the plain and the turned blit
            // Scaled by ten, the 4x4 image covers 40x40 pixels around (80, 60), so the pixel read
            // lies well inside it at both angles and no edge affects the result.
            DrawSprite(Solid(4, 4, c.texel), {80, 60}, degrees, {10, 10}, c.tint);
            std::array<int, 3> got = Bytes(target_, 80, 60);
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_NEAR(got[i], c.expected[i], 1) << c.what << " at " << degrees << " degrees";
            }
        }
    }
}

TEST_F(SoftwareRasterTest, TheClearIsLeftOutOnlyUnderAnImageThatCoversEveryPixelOpaquely) {
    // A 2x2 image stretched over the whole 160x120 target (or not quite): only where the image
    // leaves a pixel uncovered or see-through may the background show.
    struct Case {
        const char* what;
        std::uint8_t leftAlpha;  // of the image's left column
        Color tint;
        // The image is 2x2, so a scale of {80, 60} gives exactly 160x120, while {79, 59} gives
        // 158x118 and leaves a border one pixel wide on each side.
        Vec2 scale;
        std::array<int, 3> topLeft;
    } cases[] = {
        {"opaque and covering", 255, Color::white(), {80, 60}, {255, 0, 0}},
        {"see-through texels", 0, Color::white(), {80, 60}, {0, 0, 255}},
        {"faded by the tint", 255, {1, 1, 1, 0.5f}, {80, 60}, {128, 0, 127}},
        {"a pixel short of the edges", 255, Color::white(), {79, 59}, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> px = {255, 0, 0, 255, 255, 0, 0, 255,
                                        255, 0, 0, 255, 255, 0, 0, 255};
        // Bytes 3 and 11 are the alphas of the first texel in each row: a row takes 8 bytes, and
        // alpha is the fourth byte of a texel.
        px[3] = c.leftAlpha;
        px[11] = c.leftAlpha;
        auto sprite = Sprite::Whole(Texture2D::FromPixels(2, 2, px), {0.5f, 0.5f}, 1.0f);
        // Green appears in none of the expected colours, so if the blue clear were dropped where
        // it is still needed, the old green would show through at the corner.
        Draw([](DrawContext& context) { context.Clear({0, 1, 0, 1}); });  // last frame's picture
        target_.EndFrame();
        DrawSprite(sprite, {80, 60}, 0.0f, c.scale, c.tint);
        target_.EndFrame();
        // With y counted from the bottom, row 119 is the top one, so this is the outermost pixel
        // of the top left corner.
        std::array<int, 3> got = Bytes(target_, 0, 119);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(got[i], c.topLeft[i], 1) << c.what;
        }
    }
    // The last case left red at (5, 5), so reading blue proves that a clear with nothing drawn
    // after it still reaches the pixels.
    Draw([](DrawContext&) {});
    EXPECT_EQ(Bytes(target_, 5, 5), (std::array<int, 3>{0, 0, 255})) << "a frame of nothing";
}

TEST_F(SoftwareRasterTest, TurnedSpritesReachTheirCornersAndNoFurther) {
    auto sprite = Solid(40, 20, {255, 255, 255, 255});
    for (float degrees : {30.0f, 45.0f, 160.0f, -75.0f}) {
        DrawSprite(sprite, {80, 60}, degrees, {1, 1});
        Affine2D m = Affine2D::FromTRS({80, 60}, degrees, {1, 1});
        for (Vec2 corner : {Vec2{-20, -10}, Vec2{20, -10}, Vec2{20, 10}, Vec2{-20, 10}}) {
            // Steps of two pixels along the diagonal keep the samples clear of the edges. For
            // corner (-20, -10) the inner point is 1.79 from the short side and 0.89 from the long
            // one, more than the 0.71 that a pixel's centre can be from a point within it.
            Vec2 toCentre = (Vec2{} - corner).Normalized();
            Vec2 inside = m.Apply(corner + toCentre * 2.0f);
            Vec2 outside = m.Apply(corner - toCentre * 2.0f);
            auto at = [&](Vec2 p) {
                // The cast picks the pixel that contains the point. Truncation equals rounding
                // down here because the sprite's corners stay within about 25 pixels of (80, 60),
                // so the coordinates are positive.
                return target_.ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)).r;
            };
            EXPECT_GT(at(inside), 0.9f)
                << degrees << " degrees, corner " << corner.x << "," << corner.y;
            EXPECT_LT(at(outside), 0.1f)
                << degrees << " degrees, corner " << corner.x << "," << corner.y;
        }
        // The area, up to pixel centres falling either side of the slanted edges (at 45 degrees
        // whole diagonals of them do).
        EXPECT_NEAR(Painted(target_, kBackground), 800, 32) << degrees << " degrees";
    }
}

TEST_F(SoftwareRasterTest, StrokesAreAsWideAsAsked) {
    // Counts the stroke's pixels down one column, which is its thickness when the stroke is
    // horizontal. White gives red 1 and the background gives 0, so 0.5 separates them.
    auto column = [&](int x) {
        int n = 0;
        for (int y = 0; y < target_.height(); ++y) {
            n += target_.ReadPixel(x, y).r > 0.5f ? 1 : 0;
        }
        return n;
    };
    // The same count along one row: the full length of a horizontal stroke, or the thickness of a
    // vertical one.
    auto row = [&](int y) {
        int n = 0;
        for (int x = 0; x < target_.width(); ++x) {
            n += target_.ReadPixel(x, y).r > 0.5f ? 1 : 0;
        }
        return n;
    };
    DrawStroke({{20, 60}, {140, 60}}, 10);
    EXPECT_EQ(column(80), 10) << "horizontal";
    EXPECT_EQ(row(60), 130) << "120 pixels long plus a round cap of 5 at each end";
    DrawStroke({{80, 10}, {80, 110}}, 7);
    EXPECT_EQ(row(60), 7) << "vertical";
    // A 45-degree stroke crosses a row over width * sqrt(2) pixels.
    DrawStroke({{20, 10}, {120, 110}}, 10);
    EXPECT_NEAR(row(60), 14, 1) << "diagonal";
}

TEST_F(SoftwareRasterTest, DrawingAtAndBeyondTheEdgesStaysInsideTheTarget) {
    // Converting NaN, or a float outside the integer's range, to an integer is undefined behaviour
    // in C++, so these values must be dealt with before any pixel index is computed from them.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    auto square = Solid(20, 20, {255, 255, 255, 255});
    // Counts come from clipping the 20x20 square by hand. Centred at x = -5 it spans -15 to 5,
    // leaving 5 columns of 20 rows; centred at y = -7 it reaches up to 3, leaving 3 rows of 20.
    struct Case {
        const char* what;
        Vec2 at;
        float degrees;
        Vec2 scale;
        int painted;  // -1: anything, as long as nothing outside the target is touched
    } cases[] = {
        {"off the left", {-5, 60}, 0, {1, 1}, 5 * 20},
        {"off the right", {160 + 5, 60}, 0, {1, 1}, 5 * 20},
        {"off the bottom", {80, -7}, 0, {1, 1}, 3 * 20},
        {"off the top", {80, 120 + 7}, 0, {1, 1}, 3 * 20},
        {"over a corner", {0, 0}, 0, {1, 1}, 10 * 10},
        {"mirrored off the left", {-5, 60}, 0, {-1, 1}, 5 * 20},
        {"turned off the left", {-5, 60}, 30, {1, 1}, -1},
        {"turned off the right", {165, 60}, 30, {1, 1}, -1},
        {"turned off the bottom", {80, -5}, 30, {1, 1}, -1},
        {"turned off the top", {80, 125}, 30, {1, 1}, -1},
        {"entirely outside", {-100, -100}, 30, {1, 1}, 0},
        {"zero size", {80, 60}, 0, {0, 0}, 0},
        {"zero width, turned", {80, 60}, 30, {0, 1}, 0},
        {"huge", {80, 60}, 0, {1e6f, 1e6f}, 160 * 120},
        {"huge and turned", {80, 60}, 30, {1e6f, 1e6f}, 160 * 120},
        {"far beyond any integer", {1e30f, -1e30f}, 30, {1, 1}, 0},
        {"far beyond, axis aligned", {1e30f, -1e30f}, 0, {1e30f, 1e30f}, -1},
        {"not a number", {kNaN, 60}, 0, {1, 1}, 0},
        {"not a number, turned", {80, 60}, kNaN, {1, 1}, 0},
        {"infinite scale", {80, 60}, 0, {kInf, kInf}, -1},
        {"a sub-pixel speck", {80, 60}, 30, {1e-7f, 1e-7f}, 0},
    };
    // Cases marked -1 are drawn too: for them the check is that the drawing finishes without a
    // crash or a sanitizer report.
    for (const Case& c : cases) {
        DrawSprite(square, c.at, c.degrees, c.scale);
        if (c.painted >= 0) {
            EXPECT_EQ(Painted(target_, kBackground), c.painted) << c.what;
        }
    }
    // A negative size still paints its area, 20 * 20 = 400 pixels. The translucent fill counts as
    // painted everywhere, since half white over blue raises red and green to about 128.
    struct FillCase {
        const char* what;
        Rect rect;
        float alpha;
        int painted;
    } fills[] = {
        {"opaque, off every side", {-10, -10, 200, 200}, 1, 160 * 120},
        {"translucent, off every side", {-10, -10, 200, 200}, 0.5f, 160 * 120},
        {"negative size", {50, 50, -20, -20}, 1, 400},
        {"huge", {-1e20f, -1e20f, 1e21f, 1e21f}, 0.5f, -1},
        {"not a number", {kNaN, 0, 10, 10}, 1, 0},
    };
    for (const FillCase& c : fills) {
        Draw([&](DrawContext& context) { context.FillRect(c.rect, {1, 1, 1, c.alpha}); });
        if (c.painted >= 0) {
            EXPECT_EQ(Painted(target_, kBackground), c.painted) << c.what;
        }
    }
    // No pixels are compared for these strokes. They feed extreme, zero and NaN widths, with end
    // points far outside the target, through both BuildStroke and DrawTriangles.
    for (float width : {1e9f, 0.0f, kNaN}) {
        DrawStroke({{-1e9f, 60}, {80, 60}, {1e9f, 1e9f}}, width);
    }
    DrawStroke({{kNaN, 60}, {80, 60}}, 5);
}

}  // namespace
}  // namespace engine
