#pragma once
// The real game scene from the build's data, headless at 1080x1920, with the play field shown and
// no level loaded: tests put nests, characters, attackers and obstacles from the built bundles on
// it and drive the status themselves (the countdown lives on the in-game screen, which stays
// closed, so nothing ends the attack on its own). Trace events are kept for the checks.

#include <gtest/gtest.h>

#include "content/platform_content.h"
#include "engine/assets/scene_files.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/trace.h"
#include "framework/framework_types.h"
#include "framework/user_settings.h"
#include "game/game_manager.h"
#include "game/game_types.h"
#include "game/player_data.h"
#include "game/resources_manager.h"
#include "game/skin_data.h"
#include "screens/screens_types.h"
#include "services/services_types.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace play_field_test {

inline engine::AppEnvironment GameEnvironment(const test_support::TempFolder& data) {
    const std::filesystem::path build = VANTLE_BUILD_DIR;
    engine::AppEnvironment env;
    env.headless = true;
    env.screenWidth = 1080;
    env.screenHeight = 1920;
    env.dataPath = (build / "data").string();
    env.streamingAssetsPath = (build / "StreamingAssets").string();
    env.persistentDataPath = data.path().string();
    return env;
}

class PlayFieldTest : public ::testing::Test {
  protected:
    PlayFieldTest() : engine_((ResetHolders(), GameEnvironment(data_))) {
        engine::RegisterPlatformContent();
        GameFramework::RegisterFrameworkTypes();
        MyGame::RegisterServicesTypes();
        MyGame::RegisterGameTypes();
        MyGame::RegisterScreensTypes();
        engine::RegisterSceneFiles(std::filesystem::path(VANTLE_BUILD_DIR) / "data");
        engine::Random::InitState(7);
        listener_ = engine::Trace::AddListener(
            [this](const engine::TraceFields& e) { events_.push_back(e); });
        engine::SceneManager::LoadScene("Game");
        Run(2);
        manager().ShowGame();
        root_ = &engine::GameObject::Create("TestLevel");
        root_->transform().SetParent(&manager().m_PlayRoot->transform(), false);
        manager().SetGameStatus(MyGame::GameStatus::Ready);
    }
    ~PlayFieldTest() override {
        engine::Trace::RemoveListener(listener_);
        ResetHolders();
    }
    static void ResetHolders() {
        GameFramework::UserSettings::ResetForTests();
        MyGame::PlayerData::ResetForTests();
        MyGame::SkinData::ResetForTests();
    }

    static MyGame::GameManager& manager() { return MyGame::GameManager::Instance(); }
    void SetStatus(MyGame::GameStatus status) { manager().SetGameStatus(status); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_.Frame(1.0 / 60.0);
        }
    }
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds * 60.0 + 0.5)); }

    // A copy of the entity `name` at `position`, under the test level.
    engine::GameObject& Place(const std::string& name, engine::Vec3 position) {
        auto* entity = MyGame::ResourcesManager::Instance().GetEntity<engine::Transform>(name);
        return engine::Instantiate(entity->gameObject(), position, 0.0f, &root_->transform());
    }

    // The trace events of `type` so far, optionally only those whose `field` is `value`.
    std::vector<engine::TraceFields> Events(const std::string& type, const std::string& field = "",
                                            const std::string& value = "") const {
        std::vector<engine::TraceFields> out;
        for (const auto& e : events_) {
            if (e["type"] == type && (field.empty() || e.value(field, "") == value)) {
                out.push_back(e);
            }
        }
        return out;
    }

    test_support::TempFolder data_;
    engine::Engine engine_;
    engine::GameObject* root_ = nullptr;
    int listener_ = 0;
    std::vector<engine::TraceFields> events_;
};

}  // namespace play_field_test
