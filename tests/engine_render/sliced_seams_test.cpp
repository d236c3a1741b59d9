// A sliced sprite placed at fractional positions and sizes, or drawn through a scaled picture,
// must cover its rectangle without gaps between its nine pieces.
#include "engine/core/engine.h"
#include "engine/render/draw_context.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int kW = 200;
constexpr int kH = 120;
const Color kBackground{0, 0, 1, 1};

// An opaque, plain red 12x12 sprite with 4-pixel borders on every side.
std::shared_ptr<Sprite> SlicedSprite() {
    std::vector<std::uint8_t> px(12 * 12 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = 255;
        px[i + 3] = 255;
    }
    return Sprite::Whole(Texture2D::FromPixels(12, 12, px), {0.5f, 0.5f}, 1.0f, {4, 4, 4, 4});
}

struct SdlSurface {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ~SdlSurface() { SDL_FreeSurface(surface); }
};
struct SdlTarget : SdlSurface, RenderTarget {
    SdlTarget() : RenderTarget(SDL_CreateSoftwareRenderer(surface), true) {}
};

std::uint32_t At(SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
}

// The pixels lying a whole pixel inside the sprite's rectangle, drawn through a picture scale of
// `scale`, that do not show the sprite's red. Screen y runs up from the picture's bottom.
int GapsInside(SDL_Surface* s, const Rect& local, float scale) {
    std::uint32_t red = SDL_MapRGBA(s->format, 255, 0, 0, 255);
    auto inner = [](float from, float to, int limit) {
        return std::pair{std::max(static_cast<int>(std::ceil(from)) + 1, 0),
                         std::min(static_cast<int>(std::floor(to)) - 1, limit)};
    };
    auto [x0, x1] = inner(local.x * scale, (local.x + local.width) * scale, s->w);
    auto [y0, y1] = inner((kH - local.y - local.height) * scale, (kH - local.y) * scale, s->h);
    int gaps = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            gaps += At(s, x, y) != red ? 1 : 0;
        }
    }
    return gaps;
}

struct Placement {
    const char* what;
    Rect local;
    float borderScale;
};
const Placement kPlacements[] = {
    {"whole pixels", {10, 10, 120, 60}, 1.0f},
    {"fractional position and size", {10.3f, 12.6f, 100.45f, 55.7f}, 0.7f},
    {"borders a fraction of a pixel wider", {20.5f, 20.5f, 90.2f, 40.9f}, 1.37f},
    {"thin", {5.25f, 30.75f, 150.6f, 9.4f}, 0.55f},
};

TEST(SlicedSeams, TheSoftwareTargetLeavesNoGapBetweenPieces) {
    Engine engine;
    auto sprite = SlicedSprite();
    for (const Placement& p : kPlacements) {
        SoftwareTarget target(kW, kH);
        DrawContext context(target, nullptr);
        context.Clear(kBackground);
        context.DrawSlicedSprite(*sprite, Affine2D{}, p.local, p.borderScale, Color::white());
        EXPECT_EQ(GapsInside(target.surface(), p.local, 1.0f), 0) << p.what;
    }
}

TEST(SlicedSeams, AScaledWindowPictureLeavesNoGapBetweenPieces) {
    Engine engine;
    auto sprite = SlicedSprite();
    for (float scale : {1.0f, 0.73f, 1.21f}) {
        for (const Placement& p : kPlacements) {
            SdlTarget target;
            SDL_RenderSetScale(target.sdl(), scale, scale);
            DrawContext context(target, nullptr);
            context.Clear(kBackground);
            context.DrawSlicedSprite(*sprite, Affine2D{}, p.local, p.borderScale, Color::white());
            SDL_RenderFlush(target.sdl());
            EXPECT_EQ(GapsInside(target.surface, p.local, scale), 0)
                << p.what << " at scale " << scale;
        }
    }
}

}  // namespace
}  // namespace engine
