// Scene files in the app's data folder, their loose assets, and the game's own built content.
#include "engine/assets/loose_asset_folder.h"
#include "engine/assets/scene_files.h"
#include "engine/core/camera.h"
#include "tests/engine_assets/asset_fixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace assets_test {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SceneFileTest : public AssetTest {
  protected:
    // Parent folders are made first because ofstream does not create them. Binary mode keeps the
    // bytes as given, and the temporary stream closes at the end of the statement, so the file is
    // complete before anything reads it.
    void Put(const std::string& relative, const std::string& text) {
        auto path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(SceneFileTest, RegisteredSceneFilesLoadByNameWithTheirLooseAssets) {
    // A scene has several roots, so its reference paths begin with a root's name, as in
    // "Board/Slot". Prefab paths start below their single root instead.
    Put("Scenes/Game.scene", R"({"roots": [
        {"name": "Main Camera", "tag": "MainCamera",
         "transform": {"fields": {"localPosition": [0, 0, -10]}},
         "components": [{"type": "Camera"}]},
        {"name": "Board", "components": [{"type": "Probe", "fields": {
            "art": {"asset": "Assets/GameMain/Sounds/hit.wav"},
            "target": {"ref": "Main Camera"}, "peer": {"ref": "Board/Slot"}}}],
         "children": [{"name": "Slot", "components": [{"type": "Probe"}]}]}]})");
    Put("Scenes/Empty.scene", R"({"roots": []})");
    Put("Scenes/notes.txt", "not a scene");
    Put("Assets/GameMain/Sounds/hit.wav", "RIFF....");
    Put("Assets/GameMain/Sounds/hit.wav.meta", R"({"volume": 1})");

    // Names are the file names without the extension. "Empty" comes first although it was written
    // second, and notes.txt is left out.
    EXPECT_THAT(engine::RegisterSceneFiles(dir_), ElementsAre("Empty", "Game"));
    engine::SceneManager::LoadScene("Game");
    // The scene is examined only after a frame has run following LoadScene.
    engine_.Frame(1.0 / 60);

    auto roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->transform().position(), engine::Vec3(0, 0, -10));
    // Roots keep the order of the file, so index 1 is Board.
    auto* probe = roots[1]->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // Board and Slot each carry an active probe, which makes two.
    EXPECT_EQ(Probe::awakeCount, 2) << "scene objects are live";
    EXPECT_EQ(probe->target.Get(), &camera->gameObject());
    EXPECT_EQ(probe->peer.Get(),
              roots[1]->transform().Find("Slot")->gameObject().GetComponent<Probe>());
    ASSERT_TRUE(probe->art);
    // The text of the .meta file beside the asset arrives unchanged in its meta member.
    EXPECT_EQ(probe->art->meta, R"({"volume": 1})");
    EXPECT_TRUE(errors_.empty());
}

// Object A is valid and comes before the broken B, so an unchanged object count proves that A is
// removed too, not merely that B was never made.
TEST_F(SceneFileTest, ABrokenSceneFileLogsWhyAndLeavesNothing) {
    Put("Scenes/Game.scene", R"({"roots": [{"name": "A"},
        {"name": "B", "components": [{"type": "Probe", "fields": {"count": true}}]}]})");
    engine::RegisterSceneFiles(dir_);
    std::size_t before = engine_.objectCount();
    engine::SceneManager::LoadScene("Game");
    engine_.Frame(1.0 / 60);
    EXPECT_EQ(engine_.objectCount(), before);
    EXPECT_EQ(Probe::awakeCount, 0) << "no lifecycle step ran on the half-built scene";
    ASSERT_EQ(errors_.size(), 1u);
    // The path is built with the same filesystem join as the folder, so the expected text follows
    // wherever dir_ lies.
    EXPECT_EQ(errors_[0], "scene file '" + (dir_ / "Scenes/Game.scene").string() +
                              "', object 'B', component 'Probe', field 'count': expected an "
                              "integer, got a bool");
}

TEST_F(SceneFileTest, LooseAssetPathsThatCouldLeaveTheDataFolderAreRefused) {
    Put("Assets/ok.txt", "fine");
    // This file really exists, so a refusal below cannot be mistaken for a missing file. Likewise
    // "Assets//ok.txt" and "Assets/./ok.txt" would lead to the existing ok.txt, yet are refused
    // for their spelling.
    std::ofstream(dir_.parent_path() / "vantle_outside.txt") << "secret";
    engine::LooseAssetFolder folder(dir_);
    std::string problem;
    EXPECT_TRUE(folder.FindAsset("Assets/ok.txt", problem)) << problem;
    for (const char* bad :
         {"Assets/../../vantle_outside.txt", "../vantle_outside.txt", "/etc/hostname",
          "Assets//ok.txt", "Assets/./ok.txt", "Assets\\..\\ok.txt", "C:/Assets/ok.txt"}) {
        SCOPED_TRACE(bad);
        // The string is reused, so a message from the previous path must not satisfy the next
        // check.
        problem.clear();
        EXPECT_EQ(folder.FindAsset(bad, problem), nullptr);
        EXPECT_THAT(problem, HasSubstr("is not a usable asset path"));
    }
    // The file lies beside dir_, not inside it, so it is removed separately.
    std::filesystem::remove(dir_.parent_path() / "vantle_outside.txt");
}

// The content the build made: the six bundles and the two scenes.
}  // namespace
}  // namespace assets_test
