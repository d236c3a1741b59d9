/*
 * Runs the engine on the content the build produced: the bundles are opened and their assets
 * loaded, the loading scene is played through to the game scene, and two runs share one data
 * folder. The fixture's listener collects log messages other than info and the loading
 * percentages, and the tests assert on both lists. Saved settings go to a temporary folder named
 * after the process, and the settings are reset before and after a test so that one does not
 * colour the next. The bundles and data must already have been built under VANTLE_BUILD_DIR.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/built_game.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/scene_files.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/ui/text.h"
#include "framework/sound_manager.h"
#include "framework/user_settings.h"
#include "screens/screens_types.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

class BuiltContentTest : public ::testing::Test {
  protected:
    BuiltContentTest() : engine_(Environment()) {
        MyGame::RegisterAllContentTypes();
        GameFramework::UserSettings::ResetForTests();
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& e) {
            if (e["type"] == "log" && e["level"] != "info")
                problems_.push_back(e["message"]);
            if (e["type"] == "loading")
                shown_.push_back(e["percent"].get<int>());
        });
    }
    // The listener holds this and must go before the lists it fills are destroyed.
    ~BuiltContentTest() override {
        engine::Trace::RemoveListener(listener_);
        GameFramework::UserSettings::ResetForTests();
        std::filesystem::remove_all(data_);
    }
    engine::AppEnvironment Environment() {
        engine::AppEnvironment env;
        env.dataPath = (build_ / "data").string();
        env.streamingAssetsPath = (build_ / "StreamingAssets").string();
        env.persistentDataPath = data_.string();
        std::filesystem::create_directories(data_);
        return env;
    }

    // build_ and data_ must stay declared above engine_: members are initialised in declaration
    // order, and Environment() reads both while engine_ is being built.
    const std::filesystem::path build_ = VANTLE_BUILD_DIR;
    const std::filesystem::path data_ =
        std::filesystem::temp_directory_path() / ("vantle-content-" + std::to_string(getpid()));
    engine::Engine engine_;
    int listener_ = 0;
    std::vector<std::string> problems_;
    std::vector<int> shown_;
};

TEST_F(BuiltContentTest, EveryBundleAndEveryAssetInItOpens) {
    // All open at once, as in the game: an asset may name assets of another bundle.
    std::vector<std::unique_ptr<engine::AssetBundle>> bundles;
    for (const char* name : {"config", "component", "entity", "layout", "sprite", "ui"}) {
        bundles.push_back(engine::AssetBundle::LoadFromFile(
            (build_ / "StreamingAssets/Android" / name).string()));
        ASSERT_NE(bundles.back(), nullptr) << name;
    }
    for (const auto& bundle : bundles) {
        SCOPED_TRACE(bundle->name());
        for (const auto& path : bundle->GetAllAssetNames()) {
            SCOPED_TRACE(path);
            bool loaded = path.ends_with(".prefab")
                              ? bundle->LoadAsset<engine::GameObject>(path) != nullptr
                              : bundle->LoadAsset<engine::Asset>(path) != nullptr;
            EXPECT_TRUE(loaded);
        }
    }
    // front() is evaluated only when the check fails, so an empty list is never read.
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

TEST_F(BuiltContentTest, LoadingClimbsToOneHundredThenTheGameSceneStartsItsMusic) {
    EXPECT_THAT(engine::RegisterSceneFiles(build_ / "data"), ElementsAre("Game", "Loading"));
    engine::SceneManager::LoadScene("Loading");
    int frames = 0;
    // The cap of 200 frames turns a load that never finishes into a failed test instead of a hang.
    while (engine::SceneManager::GetActiveScene().name() != "Game" && frames < 200) {
        engine_.Frame(1.0 / 60.0);
        ++frames;
    }
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
    // The load is ready at its first test, so the bar climbs by 2 a frame: 50 values.
    ASSERT_EQ(shown_.size(), 51u);
    // The first value is the initial 0, which with the fifty steps of 2 makes 51; index 50 then
    // has to be 100.
    EXPECT_EQ(shown_.front(), 0);
    for (std::size_t i = 1; i < shown_.size(); ++i)
        EXPECT_EQ(shown_[i], int(2 * i));
    // Frame 1 opens the loading scene and asks for the load; frames 2 to 50 show 2..100 (the
    // frame whose end shows 100 is 50); the wait after 100 ends at frame 51, which allows the
    // activation; frame 52 opens the game scene.
    EXPECT_EQ(frames, 52);

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->transform().position(), engine::Vec3(0, 0, -10));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9.6f) << "9:16 keeps the view";
    engine_.Frame(1.0 / 60.0);
    auto& sound = GameFramework::SoundManager::Instance();
    ASSERT_NE(sound.GetAudioClip("Tooth"), nullptr);
    EXPECT_GT(sound.GetAudioClip("Win")->length(), 0.1);
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

}  // namespace

namespace {

// Two runs of the game scene on one data folder: the second reads the switches the first wrote.
TEST(BuiltContentRuns, SoundSwitchesWrittenByOneRunAreReadByTheNext) {
    const std::filesystem::path build = VANTLE_BUILD_DIR;
    const auto data = std::filesystem::temp_directory_path() /
                      ("vantle-content-runs-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    // Stands for one launch of the game: resetting the settings drops what the last run held in
    // memory, so a new engine on the same folder has to read them back from it.
    auto run = [&](bool flipSound) {
        GameFramework::UserSettings::ResetForTests();
        engine::AppEnvironment env;
        env.dataPath = (build / "data").string();
        env.streamingAssetsPath = (build / "StreamingAssets").string();
        env.persistentDataPath = data.string();
        engine::Engine engine(env);
        test_support::LoadBuiltGameScene();
        engine.Frame(1.0 / 60.0);
        engine.Frame(1.0 / 60.0);
        auto& sound = GameFramework::SoundManager::Instance();
        std::vector<engine::AudioSource*> sources;
        sound.gameObject().GetComponents(sources);
        // Playback is noted before the switch is flipped, so the first run reports true although
        // it leaves the sound off. at(0) throws if there is no source at all.
        bool musicPlaying = sources.at(0)->isPlaying();
        if (flipSound)
            sound.EnableAudio();
        return musicPlaying;
    };
    EXPECT_TRUE(run(true)) << "a fresh install plays music";
    EXPECT_FALSE(run(false)) << "the next run reads the switches as the last one left them";
    EXPECT_FALSE(GameFramework::UserSettings::AudioEnabled().Value());
    // Clears the switched-off sound so later tests in the process do not start with it.
    GameFramework::UserSettings::ResetForTests();
    std::filesystem::remove_all(data);
}

}  // namespace
