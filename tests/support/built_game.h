#pragma once
// The game as the build ships it, run in-process: an environment over the built data folder and
// bundles, the game scene loaded with every type its content names, and the saved holders
// dropped so that each run reads its own store. Includers define VANTLE_BUILD_DIR.

#include "engine/assets/scene_files.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "framework/user_settings.h"
#include "game/app_links.h"
#include "game/player_data.h"
#include "game/skin_data.h"
#include "screens/screens_types.h"

#include <filesystem>

namespace test_support {

inline std::filesystem::path BuildDir() {
    return VANTLE_BUILD_DIR;
}

// Headless at the reference screen of 1080x1920 over the data folder and bundles built in
// `build`, saving into `saveFolder`.
inline engine::AppEnvironment BuiltGameEnvironment(
    const std::filesystem::path& saveFolder, const std::filesystem::path& build = BuildDir()) {
    engine::AppEnvironment env;
    env.headless = true;
    env.screenWidth = 1080;
    env.screenHeight = 1920;
    env.dataPath = (build / "data").string();
    env.streamingAssetsPath = (build / "StreamingAssets").string();
    env.persistentDataPath = saveFolder.string();
    return env;
}

// Every content type and the built scene files registered, then the game scene loaded.
inline void LoadBuiltGameScene(const std::filesystem::path& build = BuildDir()) {
    MyGame::RegisterAllContentTypes();
    engine::RegisterSceneFiles(build / "data");
    engine::SceneManager::LoadScene("Game");
}

// The next use of each saved holder reads the store again.
inline void ResetSavedHolders() {
    MyGame::PlayerData::ResetForTests();
    MyGame::SkinData::ResetForTests();
    MyGame::AppLinks::ResetForTests();
    GameFramework::UserSettings::ResetForTests();
}

}  // namespace test_support
