#pragma once
// The shipped game scene, headless at 1080x1920, with the built bundles and a fresh save folder:
// the game manager has started and the home screen is open. Records the trace.

#include "tests/support/built_game.h"
#include "tests/support/temp_folder.h"
#include "tests/support/trace_events.h"

#include "ads/ad_sdk.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/trace.h"
#include "framework/fsm_manager.h"
#include "framework/ui/click_target.h"
#include "framework/ui/ui_manager.h"
#include "game/game_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace loop_test {

inline constexpr double kFrame = 1.0 / 60.0;

class LoopTest : public ::testing::Test {
  protected:
    LoopTest() { StartEngine(); }
    ~LoopTest() override {
        m_Engine.reset();
        engine::Trace::RemoveListener(m_Listener);
        test_support::ResetSavedHolders();
    }

    // A fresh run over the same save folder, as after the app was closed and opened again.
    void StartEngine() {
        m_Engine.reset();
        test_support::ResetSavedHolders();
        m_Engine =
            std::make_unique<engine::Engine>(test_support::BuiltGameEnvironment(m_Save.path()));
        // Each engine has its own trace: listen to the new one.
        m_Listener = engine::Trace::AddListener(
            [this](const engine::TraceFields& e) { events.push_back(e); });
        engine::Random::InitState(7);
        ads::AdSettings& ads = ads::AdSdk::Get().settings();
        ads.initDelay = 0.1;
        ads.loadLatency = 0.1;
        ads.rewardTime = 1.0;
        ads.autoClose = false;
        test_support::LoadBuiltGameScene();
        Frames(3);
        events.clear();
    }

    MyGame::GameManager& game() { return MyGame::GameManager::Instance(); }
    GameFramework::FsmManager& fsm() { return GameFramework::FsmManager::Instance(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Engine->Frame(kFrame);
        }
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // Presses and releases at the centre of a visible interface element, as `click` does.
    void Click(const std::string& target) {
        engine::GameObject* element = GameFramework::FindClickTarget(target);
        ASSERT_NE(element, nullptr) << target;
        auto centre = GameFramework::VisibleScreenCentre(*element);
        ASSERT_TRUE(centre.has_value()) << target << " is not visible";
        engine::Input::QueueEvent({engine::PointerEvent::Kind::Down, *centre});
        Frames(1);
        engine::Input::QueueEvent({engine::PointerEvent::Kind::Up, *centre});
        Frames(1);
    }
    // From the home screen into the first level, with the level's start steps run.
    void Play() {
        Click("LevelEntrance");
        Frames(2);
    }

    // The values of one field of the events of one type, in order ("status" -> "Ready", ...).
    std::vector<std::string> Values(const std::string& type, const std::string& field) const {
        return test_support::FieldOfEach(events, type, field);
    }
    std::vector<engine::TraceFields> Events(const std::string& type) const {
        return test_support::EventsOfType(events, type);
    }
    std::vector<std::string> AnalyticsNames() const { return Values("analytics", "name"); }

    std::vector<engine::TraceFields> events;

  private:
    test_support::TempFolder m_Save;
    int m_Listener = 0;
    std::unique_ptr<engine::Engine> m_Engine;
};

}  // namespace loop_test
