// The bundler: content folder in, bundle files and data folder out; and every content problem
// stops it, naming the file and what is wrong.
#include "tools/bundler/bundler.h"
#include "engine/assets/asset_bundle.h"
#include "tests/engine_assets/asset_fixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace assets_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Each bundle takes one source folder, while the loose folder is shipped as plain files under the
// data folder. No test here puts a file under Configs, so config shows that an empty bundle is
// still written.
constexpr const char* kManifest = R"({
  "bundles": {"sprite": ["Assets/GameMain/Sprites/"], "ui": ["Assets/GameMain/UI/"],
              "config": ["Assets/GameMain/Configs/"]},
  "loose": ["Assets/GameMain/Sounds/"]
})";

// Without data-units the size is in world units: 1.5 by 0.5 at 100 pixels each comes out as 150 by
// 50 pixels.
constexpr const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1.5" height="0.5"
    viewBox="0 0 150 50" data-pivot="0.5 0"><rect width="150" height="50" fill="#3a7"/></svg>)";

// data-units px takes the size as pixels, so the image stays 64 by 32 instead of growing a
// hundredfold.
constexpr const char* kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"
    data-units="px" data-border="8 8 8 8"><rect width="64" height="32" fill="#fff"/></svg>)";

// The asset is named by its shipped .png path although the source is an .svg, so the check has to
// know what a source turns into. Title is referred to by its name within the prefab.
constexpr const char* kHome = R"({"name": "Home", "components": [{"type": "Probe", "fields": {
    "art": {"asset": "Assets/GameMain/Sprites/square.png"}, "target": {"ref": "Title"}}}],
    "children": [{"name": "Title"}]})";

class BundlerTest : public AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        WriteContent();
    }

    // Starts from an empty folder so that files added or broken by an earlier case cannot leak
    // into the next one.
    void WriteContent() {
        fs::remove_all(content());
        Put("bundles.json", kManifest);
        Put("Assets/GameMain/Sprites/square.svg", kSquare);
        Put("Assets/GameMain/UI/panel.svg", kPanel);
        Put("Assets/GameMain/UI/Home.prefab", kHome);
        Put("Assets/GameMain/Sounds/hit.sound.json",
            R"({"duration": 0.05, "tones": [{"wave": "square", "from": 300}]})");
        // The scene points at the .wav that the sound recipe turns into, so removing the recipe is
        // enough to break the scene's reference.
        Put("Scenes/Game.scene", R"({"roots": [{"name": "Sound", "components": [{"type": "Probe",
            "fields": {"art": {"asset": "Assets/GameMain/Sounds/hit.wav"}}}]}]})");
    }

    void Put(const std::string& relative, const std::string& text) {
        auto path = content() / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::path content() const { return dir_ / "content"; }
    fs::path bundles() const { return dir_ / "out/StreamingAssets/Android"; }
    fs::path data() const { return dir_ / "out/Data"; }

    // Output folders are not cleared here, so a run meets what the previous one left; the failure
    // test depends on that.
    vantle::bundler::Report Run() {
        return vantle::bundler::RunBundler(
            {content(), content() / "bundles.json", bundles(), data()});
    }
};

// Follows one piece of each kind of content from source to output: art and prefabs through their
// bundles, the scene and the sound through the data folder.
TEST_F(BundlerTest, PacksArtSoundsPrefabsAndScenes) {
    auto report = Run();
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
    EXPECT_EQ(engine_.objectCount(), 0u) << "the checks leave no objects behind";
    EXPECT_EQ(Probe::awakeCount, 0) << "the checks run no game code";

    auto sprite = engine::AssetBundle::LoadFromFile((bundles() / "sprite").string());
    auto ui = engine::AssetBundle::LoadFromFile((bundles() / "ui").string());
    auto config = engine::AssetBundle::LoadFromFile((bundles() / "config").string());
    ASSERT_TRUE(sprite && ui && config);
    EXPECT_THAT(sprite->GetAllAssetNames(), ElementsAre("Assets/GameMain/Sprites/square.png"));
    // The order is checked too: Home comes before panel, as capitals do in byte order, and the art
    // has its shipped .png ending.
    EXPECT_THAT(ui->GetAllAssetNames(),
                ElementsAre("Assets/GameMain/UI/Home.prefab", "Assets/GameMain/UI/panel.png"));
    EXPECT_TRUE(config->GetAllAssetNames().empty()) << "a bundle with nothing in it still opens";

    auto square = sprite->LoadAsset<engine::BinaryAsset>("Assets/GameMain/Sprites/square.png");
    ASSERT_TRUE(square);
    auto meta = nlohmann::json::parse(square->meta);
    EXPECT_EQ(meta["pixelsPerUnit"], 100);
    EXPECT_EQ(meta["pivot"], nlohmann::json({0.5, 0.0}));
    // A PNG opens with an 8-byte signature, then a 4-byte length and the tag IHDR, so width sits
    // at byte 16 and height at byte 20, both big-endian. For 150 the bytes are 0, 0, 0, 150.
    // Despite its name the lambda returns both, and at() throws if the file is too short.
    auto pngWidth = [](const engine::BinaryAsset& png) {
        auto b = [&](std::size_t i) { return std::to_integer<unsigned>(png.bytes.at(i)); };
        return std::pair{b(16) << 24 | b(17) << 16 | b(18) << 8 | b(19),
                         b(20) << 24 | b(21) << 16 | b(22) << 8 | b(23)};
    };
    EXPECT_EQ(pngWidth(*square), std::pair(150u, 50u)) << "world units at 100 px each";
    auto panel = ui->LoadAsset<engine::BinaryAsset>("Assets/GameMain/UI/panel.png");
    ASSERT_TRUE(panel);
    EXPECT_EQ(pngWidth(*panel), std::pair(64u, 32u)) << "interface art at its pixel size";
    EXPECT_EQ(nlohmann::json::parse(panel->meta)["border"], nlohmann::json({8, 8, 8, 8}));

    // The bundle owns this template, which is why it comes back as a plain pointer and must not be
    // used after ui is gone.
    engine::GameObject* home = ui->LoadAsset<engine::GameObject>("Assets/GameMain/UI/Home.prefab");
    ASSERT_NE(home, nullptr);
    // The reference crosses bundles: the sprite bundle has to be open, and the prefab must get the
    // very object loaded above.
    EXPECT_EQ(home->GetComponent<Probe>()->art, square);

    EXPECT_TRUE(fs::exists(data() / "Scenes/Game.scene"));
    std::ifstream wav(data() / "Assets/GameMain/Sounds/hit.wav", std::ios::binary);
    // A RIFF file starts with its tag, a 4-byte size and then the form type, so WAVE stands at
    // offset 8.
    std::string header(12, '\0');
    wav.read(header.data(), 12);
    EXPECT_EQ(header.substr(0, 4), "RIFF");
    EXPECT_EQ(header.substr(8, 4), "WAVE");
}

// The second run writes to the same place as the first, so timestamps or unstable ordering in the
// archive would show up as a difference.
TEST_F(BundlerTest, TheSameContentGivesByteIdenticalBundles) {
    ASSERT_TRUE(Run().ok());
    auto read = [&] {
        std::ifstream in(bundles() / "ui", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    std::string first = read();
    ASSERT_TRUE(Run().ok());
    EXPECT_EQ(read(), first);
}

// Each case damages good content in one way and expects its full message in the report. The
// lambdas capture the fixture, and the messages are built beforehand from the unchanging content
// path.
TEST_F(BundlerTest, EveryContentProblemFailsTheRunNamingTheFileAndLeavesNoBundles) {
    const std::string home = "prefab '" + (content() / "Assets/GameMain/UI/Home.prefab").string() +
                             "', object 'Home', component 'Probe', ";
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"missing asset", [&] { fs::remove(content() / "Assets/GameMain/Sprites/square.svg"); },
         home + "field 'art': no asset 'Assets/GameMain/Sprites/square.png' in the content"},
        {"undeclared field",
         [&] {
             Put("Assets/GameMain/UI/Home.prefab",
                 R"({"name": "Home", "components": [{"type": "Probe", "fields": {"colour": 1}}]})");
         },
         home + "field 'colour': unknown field: nothing of this name is declared"},
        {"unknown component type",
         [&] {
             Put("Assets/GameMain/UI/Home.prefab",
                 R"({"name": "Home", "components": [{"type": "Spinner"}]})");
         },
         "prefab '" + (content() / "Assets/GameMain/UI/Home.prefab").string() +
             "', object 'Home', component 'Spinner': unknown component type: no component of "
             "this name is registered"},
        {"broken reference in a scene",
         [&] { fs::remove(content() / "Assets/GameMain/Sounds/hit.sound.json"); },
         "scene file '" + (content() / "Scenes/Game.scene").string() +
             "', object 'Sound', component 'Probe', field 'art': no asset "
             "'Assets/GameMain/Sounds/hit.wav' in the content"},
        {"file in no bundle", [&] { Put("Assets/Elsewhere/x.txt", "?"); },
         "'" + (content() / "Assets/Elsewhere/x.txt").string() +
             "': no bundle takes 'Assets/Elsewhere/x.txt'; add its folder to the manifest"},
        {"bad sound recipe",
         [&] { Put("Assets/GameMain/Sounds/hit.sound.json", R"({"duration": 0.1, "volum": 1})"); },
         "'" + (content() / "Assets/GameMain/Sounds/hit.sound.json").string() +
             "': unknown field 'volum'"},
        {"bad svg size",
         [&] {
             // 1cm carries a unit, and only plain numbers are accepted as a size.
             Put("Assets/GameMain/Sprites/square.svg", R"(<svg width="1cm" height="1"></svg>)");
         },
         "'" + (content() / "Assets/GameMain/Sprites/square.svg").string() +
             "': width and height must be plain numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteContent();
        // The good run comes first so that bundles exist for the failed run to remove; without it
        // the checks for absent output would prove nothing.
        ASSERT_TRUE(Run().ok());
        c.change();
        auto report = Run();
        EXPECT_FALSE(report.ok());
        // Contains allows further errors, as one change may break more than one thing.
        EXPECT_THAT(report.errors, Contains(c.message));
        EXPECT_FALSE(fs::exists(bundles() / "ui")) << "no bundle of a failed run is left";
        EXPECT_FALSE(fs::exists(data() / "Scenes"));
        EXPECT_EQ(engine_.objectCount(), 0u);
    }
}

// The named instance below overrides count but not speed, so speed shows that the prefab's other
// values are kept.
constexpr const char* kNest = R"({"name": "Nest", "components": [{"type": "Probe", "fields": {
    "count": 1, "speed": 2, "target": {"ref": "Mouth"}}}], "children": [{"name": "Mouth"}]})";

TEST_F(BundlerTest, PrefabInstancesShipAsCopiesWithTheirOverridesAndOwnReferences) {
    Put("Assets/GameMain/UI/Nest.prefab", kNest);
    // Left sits one level down, with a moved transform, an overridden field and an added child;
    // the second instance overrides nothing, not even the name.
    Put("Assets/GameMain/UI/Level.prefab", R"({"name": "Level", "children": [
        {"name": "Group", "children": [
          {"prefab": "Assets/GameMain/UI/Nest.prefab", "name": "Left",
           "transform": {"fields": {"localPosition": [1, 2, 0]}},
           "components": [{"type": "Probe", "fields": {"count": 5}}],
           "children": [{"name": "Extra"}]}]},
        {"prefab": "Assets/GameMain/UI/Nest.prefab"}]})");
    auto report = Run();
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
    auto ui = engine::AssetBundle::LoadFromFile((bundles() / "ui").string());
    ASSERT_TRUE(ui);
    engine::GameObject* level =
        ui->LoadAsset<engine::GameObject>("Assets/GameMain/UI/Level.prefab");
    ASSERT_NE(level, nullptr);

    engine::Transform* left = level->transform().Find("Group/Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->localPosition(), engine::Vec3(1, 2, 0));
    auto* probe = left->gameObject().GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 5) << "the instance's field";
    EXPECT_EQ(probe->speed, 2) << "the prefab's field, kept";
    // Both copies contain a Mouth, so a reference resolved by name across the whole level could
    // land on the wrong one.
    EXPECT_EQ(probe->target.Get(), &left->Find("Mouth")->gameObject())
        << "the reference names the copy's own child";
    // Mouth from the prefab comes first and the instance's own children follow, so Extra is at
    // index 1.
    ASSERT_EQ(left->childCount(), 2);
    EXPECT_EQ(left->GetChild(1).gameObject().name(), "Extra");

    engine::Transform* plain = level->transform().Find("Nest");
    ASSERT_NE(plain, nullptr) << "an instance without a name takes the prefab's";
    EXPECT_EQ(plain->gameObject().GetComponent<Probe>()->target.Get(),
              &plain->Find("Mouth")->gameObject());
}

// None of these may be expanded: the prefab that holds itself would otherwise unfold without end.
TEST_F(BundlerTest, ABrokenPrefabInstanceFailsTheRunNamingTheInstance) {
    struct Case {
        const char* what;
        std::string level;
        std::string message;
    };
    // The object named is the instance inside Level, not the root L, so the message leads to the
    // place that needs mending.
    const std::string at =
        "prefab '" + (content() / "Assets/GameMain/UI/Level.prefab").string() + "', object 'Here'";
    const std::vector<Case> cases = {
        {"no such prefab",
         R"({"name": "L", "children": [{"name": "Here", "prefab": "Assets/GameMain/UI/No.prefab"}]})",
         at + ": no prefab 'Assets/GameMain/UI/No.prefab' in the content"},
        {"holds itself",
         R"({"name": "L", "children": [{"name": "Here", "prefab": "Assets/GameMain/UI/Level.prefab"}]})",
         at + ": prefab 'Assets/GameMain/UI/Level.prefab' holds an instance of itself"},
        {"overrides a component the prefab lacks",
         R"({"name": "L", "children": [{"name": "Here", "prefab": "Assets/GameMain/UI/Nest.prefab",
             "components": [{"type": "Marker", "fields": {}}]}]})",
         at + ", component 'Marker': the prefab has no component of this type to override"},
        {"misspelt member",
         R"({"name": "L", "children": [{"name": "Here", "prefab": "Assets/GameMain/UI/Nest.prefab",
             "transfrom": {}}]})",
         at + ": unknown member 'transfrom' of a prefab instance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteContent();
        // WriteContent has just wiped the folder, so both prefabs are written again for each case.
        Put("Assets/GameMain/UI/Nest.prefab", kNest);
        Put("Assets/GameMain/UI/Level.prefab", c.level);
        auto report = Run();
        EXPECT_THAT(report.errors, Contains(c.message));
        EXPECT_FALSE(fs::exists(bundles() / "ui"));
    }
}

}  // namespace
}  // namespace assets_test
