// The software target's own rasteriser against SDL's software renderer, which draws windows
// when no accelerated renderer exists: the same draw calls must give the same picture.
#include "engine/core/engine.h"
#include "engine/render/draw_context.h"
#include "engine/render/font.h"
#include "engine/render/stroke.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace engine {
namespace {

constexpr int kW = 160;
constexpr int kH = 120;

// A plain RenderTarget over SDL's software renderer: every call goes through SDL.
struct SdlSurface {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ~SdlSurface() { SDL_FreeSurface(surface); }
};
struct SdlTarget : SdlSurface, RenderTarget {
    SdlTarget() : RenderTarget(SDL_CreateSoftwareRenderer(surface), true) {}
    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

std::uint32_t At(const SoftwareTarget& t, int x, int y) {
    return static_cast<const std::uint32_t*>(t.surface()->pixels)[y * t.surface()->pitch / 4 + x];
}

// A 16x16 sprite: an opaque red-to-green ramp, a half-transparent blue band, a fully
// transparent corner; every texel distinct enough that a one-texel shift shows.
std::shared_ptr<Sprite> TestSprite() {
    std::vector<std::uint8_t> px(16 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            std::size_t i = static_cast<std::size_t>((y * 16 + x) * 4);
            px[i] = static_cast<std::uint8_t>(x * 16);
            px[i + 1] = static_cast<std::uint8_t>(y * 16);
            px[i + 2] = y >= 10 ? 255 : 40;
            px[i + 3] = x < 4 && y < 4 ? 0 : y >= 10 ? 128 : 255;
        }
    }
    return Sprite::Whole(Texture2D::FromPixels(16, 16, px), {0.5f, 0.5f}, 1.0f);
}

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16}) {
        int ca = static_cast<int>((a >> shift) & 0xffu);
        int cb = static_cast<int>((b >> shift) & 0xffu);
        worst = std::max(worst, std::abs(ca - cb));
    }
    return worst;
}

struct Difference {
    int pixels = 0;      // pixels off by more than `levels` in some channel
    int largest = 0;     // largest channel difference anywhere
    int unmatched = 0;   // differing pixels whose colour no neighbour in SDL's picture has
    int drawnBySdl = 0;  // pixels that are not the background, in each picture
    int drawnByUs = 0;
};

Difference Compare(const std::function<void(DrawContext&)>& draw, int levels) {
    SdlTarget sdl;
    SoftwareTarget ours(kW, kH);
    for (RenderTarget* t : {static_cast<RenderTarget*>(&sdl), static_cast<RenderTarget*>(&ours)}) {
        DrawContext context(*t, nullptr);
        context.Clear({0.2f, 0.4f, 0.6f, 1});
        draw(context);
    }
    Difference d;
    std::uint32_t background = At(ours, 0, 0);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            std::uint32_t mine = At(ours, x, y);
            d.drawnBySdl += sdl.At(x, y) != background ? 1 : 0;
            d.drawnByUs += mine != background ? 1 : 0;
            int worst = ChannelDifference(sdl.At(x, y), mine);
            d.largest = std::max(d.largest, worst);
            if (worst <= levels) {
                continue;
            }
            ++d.pixels;
            bool nearby = false;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, kH - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, kW - 1); ++nx) {
                    nearby = nearby || ChannelDifference(sdl.At(nx, ny), mine) <= levels;
                }
            }
            d.unmatched += nearby ? 0 : 1;
        }
    }
    return d;
}

class SoftwareParityTest : public ::testing::Test {
  protected:
    Engine engine_;
    std::shared_ptr<Sprite> sprite_ = TestSprite();

    // The sprite's 16x16 local rectangle placed by position, angle and scale.
    std::function<void(DrawContext&)> PlacedSprite(Vec2 at, float degrees, Vec2 scale,
                                                   Color tint = Color::white(),
                                                   bool flipX = false) {
        return [=, this](DrawContext& c) {
            c.DrawSprite(*sprite_, Affine2D::FromTRS(at, degrees, scale), Rect{-8, -8, 16, 16},
                         tint, flipX);
        };
    }
};

TEST_F(SoftwareParityTest, AxisAlignedSpritesMatchToTheLevel) {
    struct Case {
        const char* what;
        Vec2 at;
        Vec2 scale;
        Color tint;
        bool flipX;
    } cases[] = {
        {"one texel per pixel, blended band", {40, 60}, {1, 1}, Color::white(), false},
        {"stretched 2.5x", {80, 60}, {2.5f, 2.5f}, Color::white(), false},
        {"shrunk", {80, 60}, {0.6f, 0.6f}, Color::white(), false},
        {"tinted and faded", {80, 60}, {3, 3}, {1, 0.5f, 0.25f, 0.7f}, false},
        {"mirrored", {80, 60}, {2, 2}, Color::white(), true},
        {"off the left edge", {3, 60}, {2, 2}, Color::white(), false},
        {"off the right edge", {kW - 3, 60}, {2, 2}, Color::white(), false},
        {"off the bottom edge", {80, 2}, {2, 2}, Color::white(), false},
        {"off the top edge", {80, kH - 2}, {2, 2}, Color::white(), false},
        {"over a corner", {kW - 1, kH - 1}, {3, 3}, Color::white(), false},
    };
    for (const Case& c : cases) {
        Difference d = Compare(PlacedSprite(c.at, 0, c.scale, c.tint, c.flipX), 2);
        EXPECT_EQ(d.pixels, 0) << c.what << " (largest difference " << d.largest << ")";
    }
}

TEST_F(SoftwareParityTest, RotatedSpritesDifferOnlyAlongTheirEdges) {
    struct Case {
        const char* what;
        float degrees;
        Vec2 scale;
    } cases[] = {
        {"a quarter turn", 90, {3, 3}},
        {"30 degrees", 30, {3, 3}},
        {"mirrored and turned", 135, {-3, 3}},
        {"nearly upright", 2, {4, 4}},
    };
    for (const Case& c : cases) {
        Difference d = Compare(PlacedSprite({80, 60}, c.degrees, c.scale), 2);
        // Both sample the nearest texel, but SDL stretches before it turns, so the two may
        // pick neighbouring texels where texels meet, and SDL may round a corner pixel
        // differently: pixels may differ, the picture may not (about 2300 pixels drawn).
        EXPECT_LE(d.unmatched, 4) << c.what << " (" << d.pixels << " pixels differ)";
        // SDL's turn crops a little of the edge; ours covers the area (240 visible texels of
        // scale x scale pixels) up to pixel centres falling either side of a slanted edge.
        float area = 240.0f * std::fabs(c.scale.x * c.scale.y);
        EXPECT_NEAR(static_cast<float>(d.drawnByUs), area, area * 0.04f) << c.what;
        EXPECT_LE(d.drawnBySdl, d.drawnByUs) << c.what;
    }
}

TEST_F(SoftwareParityTest, FillsStrokesAndTextMatch) {
    struct Case {
        const char* what;
        std::function<void(DrawContext&)> draw;
        int allowed;
    } cases[] = {
        {"opaque rectangle",
         [](DrawContext& c) {
             c.FillRect({10.5f, 20.25f, 60, 40}, {1, 0, 0, 1});
         },
         0},
        {"translucent rectangle",
         [](DrawContext& c) {
             c.FillRect({-20, 30, 100, 200}, {1, 1, 1, 0.6f});
         },
         0},
        {"rotated rectangle",
         [](DrawContext& c) {
             c.FillQuad(DrawContext::Corners(Affine2D::FromTRS({80, 60}, 20, {1, 1}),
                                             Rect{-30, -20, 60, 40}),
                        {0, 1, 0, 1});
         },
         0},
        {"stroke with joins and a colour ramp",
         [](DrawContext& c) {
             std::vector<StrokePoint> points;
             for (int i = 0; i < 40; ++i) {
                 float t = static_cast<float>(i) / 39.0f;
                 points.push_back({{10 + 140 * t, 60 + 40 * std::sin(t * 9)},
                                   9,
                                   Color::Lerp({1, 0, 0, 1}, {0, 0, 1, 1}, t)});
             }
             std::vector<DrawVertex> v;
             std::vector<int> idx;
             BuildStroke(points, v, idx);
             c.DrawTriangles(v, idx);
         },
         0},
        {"tinted text",
         [](DrawContext& c) {
             c.DrawText(nullptr, "Level 12", TextStyle{30, TextAnchor::MiddleCenter, true},
                        Affine2D{}, Rect{0, 0, kW, kH}, {1, 0.8f, 0.2f, 0.9f});
         },
         0},
    };
    for (const Case& c : cases) {
        Difference d = Compare(c.draw, 2);
        EXPECT_LE(d.pixels, c.allowed) << c.what << " (largest difference " << d.largest << ")";
        EXPECT_GT(d.drawnByUs, 100) << c.what << " drew nothing";
    }
}

}  // namespace
}  // namespace engine
