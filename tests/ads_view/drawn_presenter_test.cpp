// The drawn test ads with a real engine, the SDK and the interface layer: what the panel and the
// banner show, that the panel takes every press, that its buttons drive the SDK through the real
// event system, and what a screenshot shows.
#include "ad_view_fixture.h"

#include "ads_view/ad_banner_view.h"
#include "ads_view/ad_countdown.h"
#include "ads_view/ad_panel_view.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <unistd.h>

#include <filesystem>

namespace ads::testing {
namespace {

using Events = std::vector<std::string>;

// An object without the component gives a placeholder instead of a crash, so it shows up as a
// readable mismatch.
std::string TextOf(engine::GameObject& go) {
    auto* text = go.GetComponent<engine::Text>();
    return text != nullptr ? text->text : "<no text>";
}

class DrawnPresenterTest : public AdViewFixture {
  protected:
    DrawnPresenterTest() {
        InstallPresenter();
        StartSdk();
    }

    // A button of the game's own interface, on a canvas of an ordinary sorting order.
    engine::Button& GameButton(engine::Vec2 center, int* clicks) {
        // The listener holds the bare `clicks` pointer, so the caller's int must live as long as
        // the button can be pressed. The parent is set before size and position so that both are
        // applied relative to the canvas.
        engine::GameObject& canvas = engine::GameObject::Create("Game Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>().sortingOrder = 100;
        engine::GameObject& go = engine::GameObject::Create("Game Button");
        auto& rt = go.AddComponent<engine::RectTransform>();
        go.transform().SetParent(&canvas.transform(), false);
        rt.SetSizeDelta({200, 120});
        rt.SetAnchoredPosition(center);
        go.AddComponent<engine::Image>();
        auto& button = go.AddComponent<engine::Button>();
        button.onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(DrawnPresenterTest, RewardedPanelShowsTheAdAndTakesEveryPress) {
    int gameClicks = 0;
    engine::Button& gameButton = GameButton({0, 800}, &gameClicks);  // above the card
    // The point is worked out once, while nothing covers the button, and tapped before, under and
    // after the ad. The count must go 1, 1, 2; without the first tap, an unchanged count could
    // also mean a dead button.
    engine::Vec2 gameButtonAt = ScreenRect(gameButton.gameObject()).center();
    Tap(gameButtonAt);
    ASSERT_EQ(gameClicks, 1) << "the game's button works before the ad";

    ShowRewarded("revive");
    ASSERT_NE(presenter_->panel(), nullptr);
    EXPECT_EQ(presenter_->panel()->GetComponent<engine::Canvas>()->sortingOrder,
              kAdPanelSortingOrder);
    EXPECT_EQ(TextOf(PanelPart(view::kPanelTitlePath)), "Test ad");
    std::string details = TextOf(PanelPart(view::kPanelDetailsPath));
    for (const char* part : {"Rewarded", "3333cccc4444dddd", "revive"}) {
        EXPECT_NE(details.find(part), std::string::npos) << part << " in " << details;
    }
    EXPECT_EQ(TextOf(PanelPart(view::kPanelCountdownPath)), "Reward in 1 s");

    // The backdrop swallows the press meant for the game's button; the card's body is the ad.
    Tap(gameButtonAt);
    EXPECT_EQ(gameClicks, 1);
    // The exact list checked after the next Frame confirms this: had the backdrop press counted as
    // a click, `clicked` would be there twice.
    EXPECT_TRUE(events.empty());
    TapCenterOf(PanelPart(view::kPanelTitlePath));
    Frame();
    EXPECT_EQ(events, Events{"clicked"});
    EXPECT_EQ(gameClicks, 1);

    // The game's clock may be stopped under the ad; the countdown runs on the unscaled one.
    engine::Time::SetTimeScale(0.0f);
    // With the scale at 0 this second adds nothing to game time, so a countdown on the scaled
    // clock would still read "Reward in 1 s" here.
    RunFor(1.0);
    EXPECT_EQ(TextOf(PanelPart(view::kPanelCountdownPath)), "Reward time reached");

    EXPECT_EQ(events, (Events{"clicked", "reward"}));

    TapCenterOf(PanelPart(view::kPanelClosePath));
    Frame();
    EXPECT_EQ(presenter_->panel(), nullptr);
    EXPECT_FALSE(sdk().openPanel().has_value());
    EXPECT_EQ(events, (Events{"clicked", "reward", "hidden"}));

    Tap(gameButtonAt);
    EXPECT_EQ(gameClicks, 2) << "presses reach the game again once the ad is closed";
}

TEST_F(DrawnPresenterTest, ClosingEarlyHidesWithoutReward) {
    ShowRewarded("shop");
    RunFor(0.5);
    // Half a second in, a fraction of a second is left and the text rounds it up, so it still says
    // 1 and the reward is not yet due.
    EXPECT_EQ(TextOf(PanelPart(view::kPanelCountdownPath)), "Reward in 1 s");
    // Taken before the close, since panel() returns null afterwards. The Ref turns false once the
    // object is destroyed, which tells a real teardown from a presenter that merely forgot its
    // pointer.
    engine::Ref<engine::GameObject> panel(presenter_->panel());
    TapCenterOf(PanelPart(view::kPanelClosePath));
    Frame();
    EXPECT_FALSE(panel) << "the panel's objects are destroyed";
    EXPECT_EQ(events, Events{"hidden"});
}

TEST_F(DrawnPresenterTest, PanelSurvivesASceneLoadAndStillCloses) {
    ShowRewarded("level_end");
    engine::SceneManager::LoadScene("Game");  // destroys the game's event system with the scene
    RunFor(1.0);
    ASSERT_NE(presenter_->panel(), nullptr);
    TapCenterOf(PanelPart(view::kPanelClosePath));
    Frame();
    EXPECT_EQ(presenter_->panel(), nullptr);
    EXPECT_EQ(events, (Events{"reward", "hidden"}));
}

TEST_F(DrawnPresenterTest, PanelClosesWithoutAnyGameEventSystem) {
    // Here the removal is asked for before the ad opens, not while it is showing as in the scene
    // load test, so the close press has to work with no help from the game's scene.
    for (engine::GameObject* root : engine_.activeScene().GetRootGameObjects()) {
        if (root->name() == "EventSystem") {
            engine::Destroy(*root);
        }
    }
    ShowRewarded("home");
    RunFor(1.0);
    TapCenterOf(PanelPart(view::kPanelClosePath));
    Frame();
    EXPECT_EQ(events, (Events{"reward", "hidden"}));
}

TEST_F(DrawnPresenterTest, BannerStripSitsAtItsPositionAndGoesOnHide) {
    ShowBottomBanner();
    engine::GameObject* root = presenter_->banner(kBannerUnit);
    ASSERT_NE(root, nullptr);
    engine::Transform* strip = root->transform().Find(view::kBannerStripPath);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(TextOf(strip->Find("Label")->gameObject()), "Test banner");
    // 320x50 points on a 1080-pixel-wide phone (3 pixels a point), at the bottom centre.
    engine::Rect r = ScreenRect(strip->gameObject());
    // 320 x 3 = 960 and 50 x 3 = 150; centring leaves (1080 - 960) / 2 = 60 on the left. y is 0
    // because the engine counts it upwards from the bottom edge.
    EXPECT_FLOAT_EQ(r.width, 960.0f);
    EXPECT_FLOAT_EQ(r.height, 150.0f);
    EXPECT_FLOAT_EQ(r.x, 60.0f);
    EXPECT_FLOAT_EQ(r.y, 0.0f);

    // A click opens the banner's full-screen view; closing it collapses the banner.
    TapCenterOf(strip->gameObject());
    Frame();
    ASSERT_NE(presenter_->panel(), nullptr);
    EXPECT_NE(TextOf(PanelPart(view::kPanelDetailsPath)).find("Banner"), std::string::npos);
    TapCenterOf(PanelPart(view::kPanelClosePath));
    Frame();
    EXPECT_EQ(events, (Events{"banner_clicked", "banner_collapsed"}));

    engine::Ref<engine::GameObject> shown(root);
    sdk().HideBanner(kBannerUnit);
    Frame();
    EXPECT_EQ(presenter_->banner(kBannerUnit), nullptr);
    EXPECT_FALSE(shown);
}

TEST_F(DrawnPresenterTest, BannerPositionsAnchorTheStripToTheirScreenEdge) {
    // Expected lower-left corner of the strip in pixels. With a 960x150 strip on a 1080x1920
    // screen, 120 pixels are spare across, giving 0, 60 or 120 for left, centre and right; the
    // bottom edge is at 1920 - 150 = 1770 for the top positions, 960 - 75 = 885 for the middle
    // ones and 0 for the bottom.
    struct Case {
        BannerPosition position;
        float left;
        float bottom;
    } cases[] = {
        {BannerPosition::TopLeft, 0, 1920 - 150},    {BannerPosition::TopCenter, 60, 1920 - 150},
        {BannerPosition::TopRight, 120, 1920 - 150}, {BannerPosition::Centered, 60, 960 - 75},
        {BannerPosition::CenterLeft, 0, 960 - 75},   {BannerPosition::BottomRight, 120, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh id gives each case a banner of its own, while the earlier ones stay up. The
        // digit completes a 16-character id, so the scheme holds for up to ten cases.
        std::string unit = "aaaa0000bbbb000" + std::to_string(n++);
        sdk().CreateBanner(unit, c.position);
        sdk().ShowBanner(unit);
        RunFor(sdk().settings().loadLatency);
        ASSERT_NE(presenter_->banner(unit), nullptr) << ToString(c.position);
        engine::Rect r =
            ScreenRect(presenter_->banner(unit)->transform().Find("Strip")->gameObject());
        EXPECT_FLOAT_EQ(r.x, c.left) << ToString(c.position);
        EXPECT_FLOAT_EQ(r.y, c.bottom) << ToString(c.position);
    }
}

TEST_F(DrawnPresenterTest, ReplacingThePresenterTakesItsDrawingsDown) {
    ShowBottomBanner();
    ShowRewarded("revive");
    engine::Ref<engine::GameObject> panel(presenter_->panel());
    engine::Ref<engine::GameObject> banner(presenter_->banner(kBannerUnit));
    sdk().SetPresenter(nullptr);
    // The fixture's pointer is cleared along with the SDK's, as it must not be used once the
    // presenter has been replaced. The Frame that follows lets the destruction take effect before
    // the Refs are tested.
    presenter_ = nullptr;
    Frame();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(banner);

    // A presenter installed later puts up what is on screen now.
    InstallPresenter();
    // The ads are still open in the SDK, so installing draws them at once, with no new Show call
    // and no Frame in between.
    EXPECT_NE(presenter_->panel(), nullptr);
    EXPECT_NE(presenter_->banner(kBannerUnit), nullptr);
}

// ---- Screenshot

bool Near(engine::Color a, engine::Color b, float tolerance = 0.06f) {
    // Alpha is left out. The 0.06 allowed on a channel is about 15 of 255 steps, which absorbs
    // rounding in the blend and in 8-bit storage.
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

::testing::AssertionResult PixelIs(engine::Vec2 at, engine::Color expected) {
    // Reads the picture taken last, so SaveScreenshot must have succeeded first and must be
    // repeated after a change on screen. Coordinates are the screen pixels that ScreenRect gives,
    // cut to whole numbers.
    engine::SoftwareTarget* shot = engine::RenderSystem::Current().lastScreenshot();
    engine::Color got = shot->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    if (Near(got, expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << at.x << ", " << at.y << ") is (" << got.r
                                         << ", " << got.g << ", " << got.b << ")";
}

// Ordinary alpha blending of one layer: at alpha 0 the result is `under`, at 1 it is `top`. A
// white channel (1.0) under black at alpha 0.75 comes out as 0.25.
engine::Color Over(engine::Color top, engine::Color under) {
    return engine::Color::Lerp(under, top, top.a);
}

TEST_F(DrawnPresenterTest, ScreenshotShowsThePanelOverTheGameAndTheBanner) {
    auto path = std::filesystem::path(::testing::TempDir()) /
                ("ad_panel_screenshot_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ShowBottomBanner();
    ShowRewarded("revive");

    // Rectangles and colours are collected while the panel is up, because its parts can't be
    // looked up once it is closed, yet the same points are read again then.
    engine::Rect card = ScreenRect(PanelPart(view::kPanelCardPath));
    engine::Rect close = ScreenRect(PanelPart(view::kPanelClosePath));
    engine::Rect strip =
        ScreenRect(presenter_->banner(kBannerUnit)->transform().Find("Strip")->gameObject());
    auto colorOf = [&](const char* part) {
        return PanelPart(part).GetComponent<engine::Image>()->color;
    };
    const engine::Color backdrop = PanelPart("Backdrop").GetComponent<engine::Image>()->color;
    const engine::Color stripColor = presenter_->banner(kBannerUnit)
                                         ->transform()
                                         .Find("Strip")
                                         ->gameObject()
                                         .GetComponent<engine::Image>()
                                         ->color;

    ASSERT_TRUE(engine::RenderSystem::Current().SaveScreenshot(path.string(), error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
    // The points lie near corners and edges so as to hit plain fill instead of text: (40, 1880) is
    // 40 pixels in from the top left of a 1080x1920 screen. The card and the button are expected
    // in their own colours, unblended, as the backdrop lies behind them.
    EXPECT_TRUE(PixelIs({40, 1880}, Over(backdrop, kPlayField))) << "the game, dimmed";
    EXPECT_TRUE(PixelIs({card.x + 20, card.y + card.height / 2}, colorOf(view::kPanelCardPath)));
    EXPECT_TRUE(PixelIs({close.x + 15, close.y + 15}, colorOf(view::kPanelClosePath)));
    EXPECT_TRUE(PixelIs({strip.x + 10, strip.y + 10}, Over(backdrop, stripColor)))
        << "the banner, dimmed under the panel";
    EXPECT_TRUE(PixelIs({strip.x - 10, strip.y + 10}, Over(backdrop, kPlayField)));

    TapCenterOf(PanelPart(view::kPanelClosePath));
    Frame();
    ASSERT_TRUE(engine::RenderSystem::Current().SaveScreenshot(path.string(), error)) << error;
    EXPECT_TRUE(PixelIs({40, 1880}, kPlayField)) << "the panel is gone";
    EXPECT_TRUE(PixelIs({card.x + 20, card.y + card.height / 2}, kPlayField));
    EXPECT_TRUE(PixelIs({strip.x + 10, strip.y + 10}, stripColor)) << "the banner stays";
    std::filesystem::remove(path);
}

// A part of a second counts as a whole one, so 4.01 gives 5 and 0.25 gives 1. The text never says
// 0: exactly zero and an overrun such as -2 both give the final message.
TEST(CountdownText, CountsWholeSecondsUpThenReportsTheTimeReached) {
    struct Case {
        double left;
        const char* text;
    } cases[] = {
        {5.0, "Reward in 5 s"},       {4.01, "Reward in 5 s"},       {0.25, "Reward in 1 s"},
        {0.0, "Reward time reached"}, {-2.0, "Reward time reached"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view::CountdownText(c.left), c.text) << c.left;
    }
}

}  // namespace
}  // namespace ads::testing
