#pragma once
// The shipped game scene, headless at 1080x1920, with the built bundles and a fresh save folder:
// the game manager has started and the home screen is open. Records the trace.

#include "tests/support/temp_folder.h"

#include "ads/ad_sdk.h"
#include "content/platform_content.h"
#include "engine/assets/scene_files.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/trace.h"
#include "framework/framework_types.h"
#include "framework/fsm_manager.h"
#include "framework/ui/click_target.h"
#include "framework/ui/ui_manager.h"
#include "framework/user_settings.h"
#include "game/app_links.h"
#include "game/game_manager.h"
#include "game/game_types.h"
#include "game/player_data.h"
#include "game/skin_data.h"
#include "screens/screens_types.h"
#include "services/services_types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace loop_test {

inline constexpr double kFrame = 1.0 / 60.0;

inline void ResetHolders() {
    MyGame::PlayerData::ResetForTests();
    MyGame::SkinData::ResetForTests();
    MyGame::AppLinks::ResetForTests();
    GameFramework::UserSettings::ResetForTests();
}

class LoopTest : public ::testing::Test {
  protected:
    LoopTest() {
        m_Listener = engine::Trace::AddListener(
            [this](const engine::TraceFields& e) { events.push_back(e); });
        StartEngine();
    }
    ~LoopTest() override {
        m_Engine.reset();
        engine::Trace::RemoveListener(m_Listener);
        ResetHolders();
    }

    // A fresh run over the same save folder, as after the app was closed and opened again.
    void StartEngine() {
        m_Engine.reset();
        ResetHolders();
        const std::filesystem::path build = VANTLE_BUILD_DIR;
        engine::AppEnvironment env;
        env.headless = true;
        env.screenWidth = 1080;
        env.screenHeight = 1920;
        env.dataPath = (build / "data").string();
        env.streamingAssetsPath = (build / "StreamingAssets").string();
        env.persistentDataPath = m_Save.path().string();
        m_Engine = std::make_unique<engine::Engine>(env);
        engine::Random::InitState(7);
        ads::AdSettings& ads = ads::AdSdk::Get().settings();
        ads.initDelay = 0.1;
        ads.loadLatency = 0.1;
        ads.rewardTime = 1.0;
        ads.autoClose = false;
        engine::RegisterPlatformContent();
        GameFramework::RegisterFrameworkTypes();
        MyGame::RegisterServicesTypes();
        MyGame::RegisterGameTypes();
        MyGame::RegisterScreensTypes();
        engine::RegisterSceneFiles(build / "data");
        engine::SceneManager::LoadScene("Game");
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
        std::vector<std::string> out;
        for (const auto& e : events) {
            if (e["type"] == type) {
                out.push_back(e[field].is_string() ? e[field].get<std::string>() : e[field].dump());
            }
        }
        return out;
    }
    std::vector<engine::TraceFields> Events(const std::string& type) const {
        std::vector<engine::TraceFields> out;
        for (const auto& e : events) {
            if (e["type"] == type) {
                out.push_back(e);
            }
        }
        return out;
    }
    std::vector<std::string> AnalyticsNames() const { return Values("analytics", "name"); }

    std::vector<engine::TraceFields> events;

  private:
    test_support::TempFolder m_Save;
    int m_Listener = 0;
    std::unique_ptr<engine::Engine> m_Engine;
};

}  // namespace loop_test
