// World rendering through the software target: where things land, what draws on top, caches.
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/scenario.h"
#include "engine/render/font.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/temp_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

// Draws small scenes into in-memory targets and compares single pixels with what the world layout
// predicts. The fixture starts an engine with a 200x400 screen and a tagged main camera; tests add
// objects, and its pixel helper renders a fresh frame before each read, so changes made between
// reads show at once. Other tests call a DrawContext directly, or check layers, particle counts,
// cloning, bad input and pixel formats without reading a frame.
std::shared_ptr<Sprite> SolidSprite(int w, int h, Color c, std::string name = "solid") {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>(c.r * 255);
        px[i + 1] = static_cast<std::uint8_t>(c.g * 255);
        px[i + 2] = static_cast<std::uint8_t>(c.b * 255);
        px[i + 3] = static_cast<std::uint8_t>(c.a * 255);
    }
    return Sprite::Whole(Texture2D::FromPixels(w, h, px, std::move(name)));
}

// The tolerance of 0.05 is about 12 of 255 levels and absorbs rounding. Alpha is not compared.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f &&
           std::abs(a.b - b.b) < 0.05f;
}

AppEnvironment Screen200x400() {
    AppEnvironment env;
    env.screenWidth = 200;
    env.screenHeight = 400;
    return env;
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// A 200x400 screen seen by a size-5 camera at the origin: 40 pixels per world unit, the world
// origin at pixel (100, 200).
class RenderTest : public ::testing::Test {
  protected:
    RenderTest() : engine_(Screen200x400()) {
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().backgroundColor = kBlack;
    }

    // Each call makes its own texture, and the renderer's field is the only holder kept here,
    // which the cache test relies on. The white pixels let the tint alone decide the colour seen.
    SpriteRenderer& AddSprite(Vec2 at, Color color, int order = 0, const char* layer = "Default") {
        GameObject& go = GameObject::Create("sprite");
        go.transform().SetPosition(at);
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = SolidSprite(50, 50, Color::white());  // half a unit: 20 pixels on screen
        r.color = color;
        r.sortingOrder = order;
        r.sortingLayerName = layer;
        return r;
    }

    // Draws the whole world again on every call. The target is created at first use and then kept,
    // so its image cache carries over between reads. y counts up from the bottom: world (1.5, 1)
    // is pixel (160, 240).
    Color Pixel(int x, int y) {
        RenderSystem& rs = RenderSystem::Current();
        if (target_ == nullptr) {
            target_ = std::make_unique<SoftwareTarget>(200, 400);
        }
        rs.DrawFrame(*target_);
        return target_->ReadPixel(x, y);
    }

    // Declared before target_, so the target and its cached images are destroyed while the engine
    // is still alive.
    Engine engine_;
    std::unique_ptr<SoftwareTarget> target_;
};

TEST_F(RenderTest, ScreenshotPutsSpriteAndLineWhereTheWorldSays) {
    AddSprite({-1, 2}, kRed);  // centre at pixel (60, 280)
    GameObject& lineObject = GameObject::Create("line");
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.SetPositions({{-2, -2, 0}, {2, -2, 0}, {2, 1, 0}});  // y = -2 is pixel row 120
    line.SetWidth(0.25f);                                     // 10 pixels
    line.SetColor(kGreen);

    test_support::TempFolder folder;
    std::string path = folder.File("shot.png");
    std::string error;
    ASSERT_TRUE(GetScreenshotProvider());
    ASSERT_TRUE(GetScreenshotProvider()(path, error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // Converting fixes the byte order at R, G, B, A whatever format the file was loaded as, so the
    // lambda below can read channels by index.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(png->w, 200);
    ASSERT_EQ(png->h, 400);
    // Image rows run down from the top, so an upward y becomes row h - 1 - y: y = 280 reads row
    // 119. Stepping by pitch allows for padded rows.
    auto at = [&](int x, int y) {  // y from the bottom
        const auto* p =
            static_cast<const std::uint8_t*>(png->pixels) + (png->h - 1 - y) * png->pitch + x * 4;
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    };
    // The sprite spans x 50 to 70 and y 270 to 290, and the stroke reaches 5 pixels either side of
    // its path. So 124 is inside and 128 outside the segment on row 120; x = 17 is 3 pixels before
    // the start at 20, within the cap; and (182, 118) is about 2.8 pixels from the corner at (180,
    // 120).
    struct Case {
        int x, y;
        Color expected;
        const char* what;
    } cases[] = {
        {60, 280, kRed, "sprite centre"},
        {52, 272, kRed, "sprite inside its corner"},
        {75, 280, kBlack, "right of the sprite"},
        {100, 120, kGreen, "middle of the first segment"},
        {100, 124, kGreen, "inside the stroke's width"},
        {100, 128, kBlack, "outside the stroke's width"},
        {17, 120, kGreen, "round cap past the first point"},
        {180, 160, kGreen, "second segment going up"},
        {182, 118, kGreen, "round join at the corner"},
        {150, 200, kBlack, "empty world"},
    };
    for (const Case& c : cases) {
        Color got = at(c.x, c.y);
        EXPECT_TRUE(Near(got, c.expected))
            << c.what << " got " << got.r << "," << got.g << "," << got.b;
    }
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}

TEST_F(RenderTest, LocalSpaceLineFollowsItsObject) {
    GameObject& go = GameObject::Create("line");
    go.transform().SetPosition({1, 1});
    auto& line = go.AddComponent<LineRenderer>();
    // The segment now runs from world (1, 1) to (2, 1), pixels 140 to 180 on row 240. Taken as
    // world points it would start at the origin and colour (100, 200) instead.
    line.useWorldSpace = false;
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});
    line.SetWidth(0.25f);
    line.SetColor(kBlue);
    EXPECT_TRUE(Near(Pixel(160, 240), kBlue));  // world (1.5, 1)
    EXPECT_TRUE(Near(Pixel(100, 200), kBlack));
}

TEST_F(RenderTest, LineOutlineRunsInsideTheWidth) {
    GameObject& go = GameObject::Create("line");
    auto& line = go.AddComponent<LineRenderer>();
    line.SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line.SetWidth(1.0f);  // 40 px
    line.SetColor(kBlue);
    line.outlineWidth = 0.25f;  // 10 px on each side
    line.outlineColor = kRed;
    // The stroke covers rows 180 to 220, with blue left between 190 and 210. The line starts at x
    // = 60 and its cap reaches back 20 pixels to 40, the outer 10 of them red: 45 is in the
    // outline, 55 in the fill.
    EXPECT_TRUE(Near(Pixel(100, 200), kBlue));
    EXPECT_TRUE(Near(Pixel(100, 215), kRed));
    EXPECT_TRUE(Near(Pixel(100, 185), kRed));
    EXPECT_TRUE(Near(Pixel(100, 225), kBlack)) << "the outline adds nothing outside the width";
    EXPECT_TRUE(Near(Pixel(45, 200), kRed)) << "round caps are outlined too";
    EXPECT_TRUE(Near(Pixel(55, 200), kBlue));
}

TEST(SortingLayerTableTest, EachEngineHasItsOwnLayers) {
    {
        Engine first;
        EXPECT_EQ(SortingLayer::Add("Effects"), 2);
        EXPECT_EQ(SortingLayer::RankOf("Effects"), 2);
    }
    // A new engine starts from the built-in layers alone: the added name is unknown again and rank
    // 2 is free.
    Engine second;
    EXPECT_EQ(SortingLayer::RankOf("Effects"), 0) << "unknown here: drawn on Default";
    EXPECT_EQ(SortingLayer::RankOf(SortingLayer::kUI), 1);
    EXPECT_EQ(SortingLayer::Add("Shadows"), 2);
}

TEST_F(RenderTest, DrawOrderFollowsLayerThenOrderThenCreation) {
    struct Case {
        const char* name;
        int firstOrder;
        const char* firstLayer;
        int secondOrder;
        const char* secondLayer;
        Color top;
    } cases[] = {
        {"same order: the later one on top", 0, "Default", 0, "Default", kBlue},
        {"higher order on top", 5, "Default", 0, "Default", kRed},
        {"the UI layer above any order", -100, "UI", 100, "Default", kRed},
    };
    for (const Case& c : cases) {
        SpriteRenderer& first = AddSprite({0, 0}, kRed, c.firstOrder, c.firstLayer);
        SpriteRenderer& second = AddSprite({0, 0}, kBlue, c.secondOrder, c.secondLayer);
        EXPECT_TRUE(Near(Pixel(100, 200), c.top)) << c.name;
        // Both objects must go before the next case, or a leftover sprite at the same spot could
        // decide its pixel.
        engine_.DestroyImmediate(first.gameObject());
        engine_.DestroyImmediate(second.gameObject());
    }
}

TEST_F(RenderTest, FlipsRotationAndInactiveObjects) {
    // Every byte starts at 255, so both pixels are opaque white until byte 4, the red channel of
    // the second one, is cleared.
    auto half = std::make_shared<std::vector<std::uint8_t>>(2 * 1 * 4, 255);
    (*half)[4] = 0;  // right pixel: cyan, left: white
    auto sprite =
        Sprite::Whole(Texture2D::FromPixels(2, 1, *half), {0.5f, 0.5f}, 2.0f);  // 1x0.5 units
    GameObject& go = GameObject::Create("flip");
    auto& r = go.AddComponent<SpriteRenderer>();
    r.sprite = sprite;
    // At 2 pixels per unit the sprite is 1 unit wide, 40 pixels on screen, so x = 110 falls in its
    // right half and x = 90 in its left.
    EXPECT_TRUE(Near(Pixel(110, 200), Color{0, 1, 1, 1}));
    r.flipX = true;
    EXPECT_TRUE(Near(Pixel(110, 200), Color::white()));
    r.flipX = false;
    go.transform().SetRotationZ(180.0f);  // rotation takes the geometry path
    EXPECT_TRUE(Near(Pixel(110, 200), Color::white()));
    EXPECT_TRUE(Near(Pixel(90, 200), Color{0, 1, 1, 1}));
    go.SetActive(false);
    EXPECT_TRUE(Near(Pixel(90, 200), kBlack));
}

TEST_F(RenderTest, TexturesAreCachedPerTargetAndDroppedWithTheirAsset) {
    SpriteRenderer& r = AddSprite({0, 0}, kRed);
    SoftwareTarget a(200, 400);
    SoftwareTarget b(100, 100);
    RenderSystem::Current().DrawFrame(a);
    RenderSystem::Current().DrawFrame(b);
    EXPECT_EQ(a.cachedImageCount(), 1u);
    EXPECT_EQ(b.cachedImageCount(), 1u);
    // The cached image goes when a draws its next frame, not at this assignment as far as the test
    // checks; b is not drawn again.
    r.sprite = AssetRef<Sprite>();  // the last holder of the sprite lets go
    RenderSystem::Current().DrawFrame(a);
    EXPECT_EQ(a.cachedImageCount(), 0u);
}

TEST_F(RenderTest, NineSliceKeepsBordersAndStretchesTheMiddle) {
    // 3x3 pixels: a red border of one pixel around a green centre.
    std::vector<std::uint8_t> px(9 * 4, 255);
    for (int i = 0; i < 9; ++i) {
        bool centre = i == 4;
        px[static_cast<std::size_t>(i * 4)] = centre ? 0 : 255;
        px[static_cast<std::size_t>(i * 4 + 1)] = centre ? 255 : 0;
        px[static_cast<std::size_t>(i * 4 + 2)] = 0;
    }
    auto sprite = std::make_shared<Sprite>(Texture2D::FromPixels(3, 3, px), Rect{0, 0, 3, 3},
                                           Vec2{0.5f, 0.5f}, 100.0f, SpriteBorder{1, 1, 1, 1});
    SoftwareTarget target(100, 100);
    DrawContext context(target, nullptr);
    // Borders at 10 pixels per sprite pixel over an 80x80 rectangle at (10, 10).
    context.DrawSlicedSprite(*sprite, Affine2D{}, Rect{10, 10, 80, 80}, 10.0f, Color::white());
    // Borders take 10 pixels a side, so the centre covers 20 to 80 in x and y. (15, 15) lies in a
    // corner piece, (85, 50) in the right edge, and the two green points near opposite ends of the
    // stretched centre.
    EXPECT_TRUE(Near(target.ReadPixel(15, 15), kRed));
    EXPECT_TRUE(Near(target.ReadPixel(85, 50), kRed));
    EXPECT_TRUE(Near(target.ReadPixel(25, 25), kGreen));
    EXPECT_TRUE(Near(target.ReadPixel(75, 75), kGreen));
}

TEST_F(RenderTest, ParticlesPlayWhileActiveAndRestartOnEnable) {
    GameObject& go = GameObject::Create("fx");
    auto& fx = go.AddComponent<ParticleEmitter>();
    fx.burst = 5;
    fx.rate = 50;
    fx.lifetime = 0.5f;
    // The settings above are made after the component was added, so switching the object off and
    // on starts the effect again with them.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(fx.particleCount(), 5u);
    for (int i = 0; i < 10; ++i) {
        engine_.Frame(0.02);
    }
    EXPECT_GT(fx.particleCount(), 5u);
    // Ten frames of 0.02 make 0.2 seconds, in which a rate of 50 adds about 10 particles. One more
    // is allowed for rounding, and none has reached its lifetime of 0.5 yet.
    EXPECT_LE(fx.particleCount(), 5u + 11u);
    for (int i = 0; i < 100; ++i) {
        engine_.Frame(0.02);
    }
    // After 2 more seconds the burst is gone and only the last half second of emission remains: 50
    // x 0.5 = 25, with 2 to spare.
    EXPECT_LE(fx.particleCount(), 27u) << "old particles die after their lifetime";
    go.SetActive(false);
    EXPECT_EQ(fx.particleCount(), 0u);
    engine_.Frame(0.02);
    EXPECT_EQ(fx.particleCount(), 0u);
}

TEST_F(RenderTest, TextDrawsWithTheDefaultFont) {
    ASSERT_NE(Font::Default(), nullptr);
    SoftwareTarget target(200, 100);
    DrawContext context(target, nullptr);
    context.DrawText(nullptr, "Level 7", TextStyle{40, TextAnchor::MiddleCenter, true}, Affine2D{},
                     Rect{0, 0, 200, 100}, Color::white());
    int lit = 0;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 100; ++y) {
            lit += target.ReadPixel(x, y).r > 0.5f ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(target.ReadPixel(2, 2).r, 0.0f) << "centred text leaves the corners empty";
}

TEST_F(RenderTest, ClonesShareAssetsAndCopyPoints) {
    SpriteRenderer& r = AddSprite({0, 0}, kRed, 3);
    auto& line = r.gameObject().AddComponent<LineRenderer>();
    line.SetPositions({{1, 2, 0}, {3, 4, 0}});
    GameObject& copy = Instantiate(r.gameObject());
    auto* copied = copy.GetComponent<SpriteRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sprite.get(), r.sprite.get());
    EXPECT_EQ(copied->sortingOrder, 3);
    auto* copiedLine = copy.GetComponent<LineRenderer>();
    ASSERT_NE(copiedLine, nullptr);
    EXPECT_EQ(copiedLine->positions(), line.positions());
}

TEST_F(RenderTest, BadImageDataIsReportedAsEmpty) {
    std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_EQ(Sprite::FromEncoded(junk, "junk.png"), nullptr);
    EXPECT_EQ(Sprite::FromFile("/no/such/file.png"), nullptr);
    // A 2x2 texture needs 16 bytes. Five are refused with an exception, whereas the loading
    // functions above report failure by returning null.
    EXPECT_THROW(Texture2D::FromPixels(2, 2, junk), ArgumentException);
}

// Whatever format the decoder gives, a texture holds ARGB8888 with the same colours: four-byte
// formats are converted over their own pixels, the others through a copy.
TEST(TextureFormatTest, EveryDecodedFormatKeepsItsColours) {
    for (Uint32 format :
         {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGRA32,
          SDL_PIXELFORMAT_RGBX8888, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, format);
        ASSERT_NE(surface, nullptr);
        const SDL_Color colours[] = {{255, 0, 0, 255},  {0, 255, 0, 128},  {0, 0, 255, 255},
                                     {10, 20, 30, 255}, {200, 100, 50, 0}, {1, 2, 3, 255}};
        for (int i = 0; i < 6; ++i) {
            const SDL_Color c = colours[i];
            SDL_Rect one{i % 3, i / 3, 1, 1};
            SDL_FillRect(surface, &one, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
        }
        const bool hasAlpha = SDL_ISPIXELFORMAT_ALPHA(format);
        Texture2D texture(surface, "formats");
        EXPECT_EQ(texture.surface()->format->format, SDL_PIXELFORMAT_ARGB8888);
        for (int i = 0; i < 6; ++i) {
            const SDL_Color c = colours[i];
            Color got = texture.GetPixel(i % 3, i / 3);
            EXPECT_EQ(std::lround(got.r * 255), c.r) << i;
            EXPECT_EQ(std::lround(got.g * 255), c.g) << i;
            EXPECT_EQ(std::lround(got.b * 255), c.b) << i;
            // A format without alpha cannot keep the 128 and 0 set above, so those pixels must
            // read back as opaque.
            EXPECT_EQ(std::lround(got.a * 255), hasAlpha ? c.a : 255) << i;
        }
    }
}

TEST(RenderSystemTest, ScreenshotProviderLivesAsLongAsItsEngine) {
    {
        Engine engine(Screen200x400());
        RenderSystem::Current();
        EXPECT_TRUE(GetScreenshotProvider());
    }
    // The engine has left its scope, so a provider still set here would outlive the engine it
    // belongs to.
    EXPECT_FALSE(GetScreenshotProvider());
}

}  // namespace
}  // namespace engine
