// The drawn test ads in a real SDL window: the panel over the game and the banner strip as the
// window's renderer draws them, and the close button through the window's event loop. Skipped
// when no video device can open a window. Under Xvfb the frames it reads back are also written
// next to the test (ad_view_window_open.png, ad_view_window_closed.png) for a look.
#include "ad_view_fixture.h"

#include "ads_view/ad_panel_view.h"
#include "engine/backend/sdl_window.h"
#include "engine/render/render_target.h"
#include "engine/ui/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace ads::testing {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Opened before the engine and closed after it, as the app does.
struct WindowFirst {
    WindowFirst() { window = engine::SdlWindow::Open("Vantle ad test", kWidth, kHeight, error); }
    std::unique_ptr<engine::SdlWindow> window;
    std::string error;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class WindowPresenterTest : public WindowFirst, public AdViewFixture {
  protected:
    WindowPresenterTest() : AdViewFixture(false, kWidth, kHeight) {}

    void SetUp() override {
        if (!window) {
            GTEST_SKIP() << "no window: " << error;
        }
        engine::RenderSystem::Current().AttachWindow(window->native());
        InstallPresenter();
        StartSdk();
    }

    void Frame() override {
        if (window) {
            window->PumpEvents(engine_);
        }
        engine_.Frame(kFrame);
    }

    // Draws the current frame with the window's own renderer and reads it back before it is
    // presented; also writes it as PNG under `name`.
    Surface ReadWindow(const char* name) {
        SDL_Renderer* sdl = SDL_GetRenderer(window->native());
        EXPECT_NE(sdl, nullptr);
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        Surface out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        {
            engine::RenderTarget target(sdl, false);
            engine::RenderSystem::Current().DrawFrame(target);
            EXPECT_EQ(
                SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch),
                0)
                << SDL_GetError();
        }
        IMG_SavePNG(out.get(), name);
        return out;
    }
};

// x from the left, y from the bottom, as the engine counts.
engine::Color PixelAt(const Surface& s, engine::Vec2 at) {
    int x = static_cast<int>(at.x);
    int y = s->h - 1 - static_cast<int>(at.y);
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
}

::testing::AssertionResult Near(engine::Color got, engine::Color want) {
    if (std::abs(got.r - want.r) < 0.06f && std::abs(got.g - want.g) < 0.06f &&
        std::abs(got.b - want.b) < 0.06f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << got.r << ", " << got.g << ", " << got.b << ") instead of (" << want.r << ", "
           << want.g << ", " << want.b << ")";
}

engine::Color Over(engine::Color top, engine::Color under) {
    return engine::Color::Lerp(under, top, top.a);
}

TEST_F(WindowPresenterTest, RewardedPanelOverTheGameAndTheBannerThenClose) {
    ShowBottomBanner();
    ShowRewarded("revive");
    RunFor(1.0);

    engine::GameObject& strip =
        presenter_->banner(kBannerUnit)->transform().Find("Strip")->gameObject();
    const engine::Color stripColor = strip.GetComponent<engine::Image>()->color;
    const engine::Color backdrop = PanelPart("Backdrop").GetComponent<engine::Image>()->color;
    const engine::Color cardColor =
        PanelPart(view::kPanelCardPath).GetComponent<engine::Image>()->color;
    engine::Rect card = ScreenRect(PanelPart(view::kPanelCardPath));
    engine::Rect bannerRect = ScreenRect(strip);
    EXPECT_FLOAT_EQ(bannerRect.width, 480.0f) << "320 points at 1.5 pixels a point";
    EXPECT_FLOAT_EQ(bannerRect.y, 0.0f);

    engine::Vec2 gameCorner{20, kHeight - 20.0f};
    engine::Vec2 cardEdge{card.x + 10, card.y + card.height / 2};
    engine::Vec2 stripCorner{bannerRect.x + 6, bannerRect.y + 6};
    Surface open = ReadWindow("ad_view_window_open.png");
    EXPECT_TRUE(Near(PixelAt(open, gameCorner), Over(backdrop, kPlayField)));
    EXPECT_TRUE(Near(PixelAt(open, cardEdge), cardColor));
    EXPECT_TRUE(Near(PixelAt(open, stripCorner), Over(backdrop, stripColor)));

    TapCenterOf(PanelPart(view::kPanelClosePath));
    Frame();
    EXPECT_EQ(presenter_->panel(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "hidden"}));

    Surface closed = ReadWindow("ad_view_window_closed.png");
    EXPECT_TRUE(Near(PixelAt(closed, gameCorner), kPlayField));
    EXPECT_TRUE(Near(PixelAt(closed, cardEdge), kPlayField));
    EXPECT_TRUE(Near(PixelAt(closed, stripCorner), stripColor));
}

}  // namespace
}  // namespace ads::testing
