#pragma once
// A 1080x1920 headless engine by default (one canvas unit per pixel) with a camera over a green
// play field, the game's own event system, the ad SDK with quick settings and the drawn presenter,
// plus pointer helpers that go through engine::Input and the real event system.

#include "ads/ad_sdk.h"
#include "ads_view/drawn_ad_presenter.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ads::testing {

inline const std::string kRewardedUnit = "3333cccc4444dddd";
inline const std::string kBannerUnit = "5555eeee6666ffff";
inline constexpr engine::Color kPlayField{0.2f, 0.8f, 0.3f, 1.0f};
// Frames of 1/8 s keep the SDK's times exact.
inline constexpr double kFrame = 0.125;

inline engine::AppEnvironment Phone(bool headless, int width, int height) {
    engine::AppEnvironment env;
    env.screenWidth = width;
    env.screenHeight = height;
    env.headless = headless;
    return env;
}

// The game's side of a scene: a camera and an event system, as a game scene would have.
inline void BuildGameScene() {
    engine::GameObject& cam = engine::GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>().backgroundColor = kPlayField;
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
}

class AdViewFixture : public ::testing::Test {
  protected:
    explicit AdViewFixture(bool headless = true, int width = 1080, int height = 1920)
        : engine_(Phone(headless, width, height)) {
        engine::SceneManager::Register("Game", BuildGameScene);
        BuildGameScene();
        AdSettings& s = sdk().settings();
        s.initDelay = 0.25;
        s.loadLatency = 0.25;
        s.rewardTime = 1.0;
        s.autoClose = false;  // the tests close the panel themselves
        Record(sdk().rewardedEvents.rewardReceived, "reward");
        Record(sdk().rewardedEvents.hidden, "hidden");
        Record(sdk().rewardedEvents.clicked, "clicked");
        Record(sdk().bannerEvents.clicked, "banner_clicked");
        Record(sdk().bannerEvents.collapsed, "banner_collapsed");
    }

    AdSdk& sdk() { return AdSdk::Get(); }

    void InstallPresenter() {
        auto presenter = std::make_unique<DrawnAdPresenter>();
        presenter_ = presenter.get();
        sdk().SetPresenter(std::move(presenter));
    }

    virtual void Frame() { engine_.Frame(kFrame); }
    void RunFor(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            Frame();
        }
    }
    void StartSdk() {
        sdk().SetSdkKey("sdk-key-for-view-tests");
        sdk().Initialize();
        RunFor(sdk().settings().initDelay);
        ASSERT_TRUE(sdk().IsInitialized());
    }
    void ShowRewarded(const std::string& placement) {
        sdk().LoadRewarded(kRewardedUnit);
        RunFor(sdk().settings().loadLatency);
        ASSERT_TRUE(sdk().IsRewardedReady(kRewardedUnit));
        sdk().ShowRewarded(kRewardedUnit, placement);
        Frame();
    }
    void ShowBottomBanner() {
        sdk().CreateBanner(kBannerUnit, BannerPosition::BottomCenter);
        sdk().ShowBanner(kBannerUnit);
        RunFor(sdk().settings().loadLatency);
        ASSERT_TRUE(sdk().IsBannerOnScreen(kBannerUnit));
    }

    // An element's rectangle in screen pixels, after a canvas pass (a pointer query) has laid
    // out the interface for the current screen.
    static engine::Rect ScreenRect(const engine::GameObject& go) {
        std::vector<engine::RaycastResult> ignored;
        engine::EventSystem::current()->RaycastAll({0, 0}, ignored);
        auto* rt = dynamic_cast<engine::RectTransform*>(&go.transform());
        EXPECT_NE(rt, nullptr) << go.name();
        engine::Vec3 c[4];
        rt->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    engine::GameObject& PanelPart(const char* path) {
        engine::GameObject* panel = presenter_->panel();
        EXPECT_NE(panel, nullptr);
        engine::Transform* part = panel->transform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part->gameObject();
    }

    void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 at) {
        engine::Input::QueueEvent({kind, at, false, 0});
        Frame();
    }
    void Tap(engine::Vec2 at) {
        Pointer(engine::PointerEvent::Kind::Down, at);
        Pointer(engine::PointerEvent::Kind::Up, at);
    }
    void TapCenterOf(const engine::GameObject& go) { Tap(ScreenRect(go).center()); }

    template <class Event>
    void Record(Event& event, std::string what) {
        event.Subscribe([this, what](const auto&...) { events.push_back(what); });
    }

    engine::Engine engine_;
    DrawnAdPresenter* presenter_ = nullptr;  // owned by the SDK
    std::vector<std::string> events;
};

}  // namespace ads::testing
