// Asset bundles: opening, lookups by path and class, data assets, references between bundles,
// and bundles that are broken.
#include "engine/assets/zip_archive.h"
#include "tests/engine_assets/asset_fixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace assets_test {
namespace {

using engine::AssetBundle;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BundleTest : public AssetTest {};

// Two kinds of failure are kept apart: a path that is absent or holds another class gives null
// silently, whereas broken content, tested further down, logs an error.
TEST_F(BundleTest, LookupsGiveTheAssetOrNothingForMissingPathsAndOtherClasses) {
    auto bundle = OpenBundle(
        "mixed", {
                     {"Assets/T/a.png", "PNG"},
                     {"Assets/T/b.prefab", R"({"name": "B"})"},
                     {"Assets/T/c.asset",
                      R"({"type": "TestConfig", "fields": {"rows": [{"name": "x", "price": 5}]}})"},
                     {"Assets/T/d.unknownkind", "?"},
                 });
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "mixed");
    EXPECT_THAT(bundle->GetAllAssetNames(),
                ElementsAre("Assets/T/a.png", "Assets/T/b.prefab", "Assets/T/c.asset",
                            "Assets/T/d.unknownkind"));

    auto config = bundle->LoadAsset<TestConfig>("Assets/T/c.asset");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->rows.size(), 1u);
    EXPECT_EQ(config->rows[0].price, 5);
    // config still holds the asset, so the second load must hand back that object instead of
    // building another from the entry.
    EXPECT_EQ(bundle->LoadAsset<TestConfig>("Assets/T/c.asset"), config) << "same object again";
    EXPECT_TRUE(bundle->LoadAsset<engine::BinaryAsset>("Assets/T/a.png"));

    // Baseline taken after the good loads: a failed lookup must not leave a half-built object in
    // the engine.
    std::size_t objects = engine_.objectCount();
    // Covers absent paths, a class that does not match the entry and an ending that maps to no
    // asset class, across data assets, binaries and prefabs.
    EXPECT_EQ(bundle->LoadAsset<TestConfig>("Assets/T/missing.asset"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<TestConfig>("Assets/T/a.png"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::BinaryAsset>("Assets/T/b.prefab"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<GameObject>("Assets/T/c.asset"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<GameObject>("Assets/T/missing.prefab"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::Asset>("Assets/T/d.unknownkind"), nullptr);
    EXPECT_EQ(engine_.objectCount(), objects);
    EXPECT_TRUE(errors_.empty()) << "a missing path or another class is not an error";
}

// The bundle keeps no asset alive by itself: a template's references keep theirs, and an asset
// no one holds any more is freed and read again at the next load.
TEST_F(BundleTest, AnAssetLivesAsLongAsSomethingHoldsIt) {
    auto bundle = OpenBundle(
        "held", {
                    {"Assets/T/a.png", "PNG"},
                    {"Assets/T/c.asset",
                     R"({"type": "TestConfig", "fields": {"rows": [{"name": "x", "price": 5}]}})"},
                    {"Assets/T/p.prefab",
                     R"({"name": "P", "components": [{"type": "Probe", "fields":
                         {"art": {"asset": "Assets/T/a.png"}}}]})"},
                });
    ASSERT_NE(bundle, nullptr);
    auto config = bundle->LoadAsset<TestConfig>("Assets/T/c.asset");
    ASSERT_TRUE(config);
    // The weak pointer watches the asset without keeping it alive, so it expires at the reset only
    // if the bundle has no owning reference.
    std::weak_ptr<TestConfig> first = config;
    config.reset();
    EXPECT_TRUE(first.expired()) << "the bundle held the config";
    // The object is gone, so this load has to parse the entry afresh, and the row values show that
    // it did so in full.
    config = bundle->LoadAsset<TestConfig>("Assets/T/c.asset");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->rows.size(), 1u);
    EXPECT_EQ(config->rows[0].price, 5);

    // The test does not hold the art itself here; the template's Probe does, which keeps it alive
    // until the load below asks for the same path.
    GameObject* prefab = bundle->LoadAsset<GameObject>("Assets/T/p.prefab");
    ASSERT_NE(prefab, nullptr);
    ASSERT_NE(prefab->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::BinaryAsset>("Assets/T/a.png"),
              prefab->GetComponent<Probe>()->art)
        << "the template's reference is the bundle's asset";
}

// Errors carry a path into the data, down to the element: rows[0].price is the price of the first
// row. Each text breaks one rule and has to give exactly one message.
TEST_F(BundleTest, DataAssetErrorsNameTheRecordTypeAndField) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string at = "bundle 'cfg', entry 'Assets/T/c.asset'";
    const std::vector<Case> cases = {
        {"unknown type", R"({"type": "Nope", "fields": {}})",
         at + ", component 'Nope': no data asset type of this name is registered"},
        {"no type", R"({"fields": {}})",
         at + ": a data asset needs \"type\": the name of its record type"},
        {"unknown field", R"({"type": "TestConfig", "fields": {"rowz": []}})",
         at + ", component 'TestConfig', field 'rowz': unknown field: nothing of this name is "
              "declared"},
        {"wrong element type", R"({"type": "TestConfig", "fields": {"rows": [{"price": 1.5}]}})",
         at + ", component 'TestConfig', field 'rows[0].price': expected an integer, got a "
              "number"},
        {"object reference in a data asset",
         R"({"type": "TestConfig", "fields": {"next": {"ref": "x"}}})",
         at + ", component 'TestConfig', field 'next': expected {\"asset\": \"Assets/...\"} or "
              "null, got an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same file name is rewritten in each round; the bundle from the round before is
        // already closed, as it is local to the loop body.
        auto bundle = OpenBundle("cfg", {{"Assets/T/c.asset", c.text}});
        errors_.clear();
        EXPECT_EQ(bundle->LoadAsset<TestConfig>("Assets/T/c.asset"), nullptr);
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_EQ(errors_[0], c.message);
    }
}

// Loading an asset loads what it refers to, so a loop must be noticed while the first asset is
// still being loaded; otherwise the calls would recurse until the stack ran out.
TEST_F(BundleTest, AssetsThatReferToThemselvesAreACycleNotACrash) {
    auto bundle = OpenBundle(
        "cfg",
        {
            {"Assets/T/a.asset",
             R"({"type": "TestConfig", "fields": {"next": {"asset": "Assets/T/b.asset"}}})"},
            {"Assets/T/b.asset",
             R"({"type": "TestConfig", "fields": {"next": {"asset": "Assets/T/a.asset"}}})"},
            {"Assets/T/self.asset",
             R"({"type": "TestConfig", "fields": {"next": {"asset": "Assets/T/self.asset"}}})"},
        });
    EXPECT_EQ(bundle->LoadAsset<TestConfig>("Assets/T/a.asset"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<TestConfig>("Assets/T/self.asset"), nullptr);
    // b fails inside the load of a, yet only the load asked for is reported, with the inner reason
    // in its message: two loads, two errors.
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_THAT(errors_[0], HasSubstr("bundle 'cfg', entry 'Assets/T/a.asset', component "
                                      "'TestConfig', field 'next': the asset 'Assets/T/b.asset' "
                                      "failed to load"));
    EXPECT_THAT(errors_[0], HasSubstr("the file refers to itself: Assets/T/a.asset -> "
                                      "Assets/T/b.asset -> Assets/T/a.asset"));
    EXPECT_THAT(errors_[1], HasSubstr("Assets/T/self.asset -> Assets/T/self.asset"));
    // Nothing of the failed chain is cached: b on its own meets the same cycle.
    EXPECT_EQ(bundle->LoadAsset<TestConfig>("Assets/T/b.asset"), nullptr);
}

// References name a path and not a bundle, so they are resolved against whatever bundles are open
// at the time of the load.
TEST_F(BundleTest, AssetsReferToAssetsInOtherOpenBundles) {
    auto sprites = OpenBundle("sprite", {{"Assets/S/icon.png", "PNG"}});
    auto configs = OpenBundle(
        "config",
        {
            {"Assets/C/list.asset",
             R"({"type": "TestConfig", "fields": {"icon": {"asset": "Assets/S/icon.png"}}})"},
        });
    auto ui = OpenBundle(
        "ui",
        {
            {"Assets/U/screen.prefab",
             R"({"name": "S", "components": [{"type": "Probe", "fields": {"art": {"asset": "Assets/S/icon.png"}}}]})"},
        });
    // The list follows the order of opening, not of names: sprite, config, ui.
    EXPECT_THAT(AssetBundle::GetAllLoadedAssetBundles(),
                ElementsAre(sprites.get(), configs.get(), ui.get()));
    auto config = configs->LoadAsset<TestConfig>("Assets/C/list.asset");
    ASSERT_TRUE(config);
    auto icon = sprites->LoadAsset<engine::BinaryAsset>("Assets/S/icon.png");
    EXPECT_EQ(config->icon, icon) << "one shared asset, loaded by the bundle that holds it";
    GameObject* screen = ui->LoadAsset<GameObject>("Assets/U/screen.prefab");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetComponent<Probe>()->art, icon);

    // icon and its two users still keep the asset itself alive, but closing the bundle takes its
    // paths out of reach.
    sprites.reset();
    EXPECT_THAT(AssetBundle::GetAllLoadedAssetBundles(), ElementsAre(configs.get(), ui.get()));
    auto fresh = OpenBundle(
        "config2",
        {
            {"Assets/C/other.asset",
             R"({"type": "TestConfig", "fields": {"icon": {"asset": "Assets/S/icon.png"}}})"},
        });
    // The reference must fail although the picture is still in memory, because only open bundles
    // are searched.
    EXPECT_EQ(fresh->LoadAsset<TestConfig>("Assets/C/other.asset"), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_THAT(errors_[0], HasSubstr("no open bundle holds the asset 'Assets/S/icon.png'"));
}

// Bundles outlive engines in tools and tests: each engine lists only what was opened while it ran,
// and a bundle destroyed after its engine has gone touches no list.
TEST(OpenBundleListTest, EachEngineListsOnlyItsOwnBundles) {
    // Without the fixture there is no engine yet, and the test types have to be registered by
    // hand.
    RegisterTestTypes();
    test_support::TempFolder folder;
    auto open = [&](const std::string& name, const std::string& path, const std::string& text) {
        std::string error;
        EXPECT_TRUE(
            vantle::bundler::WriteZip(folder.path() / name, {{path, Bytes(text), {}}}, error))
            << error;
        return AssetBundle::LoadFromFile((folder.path() / name).string());
    };
    // Opened before any engine exists, this bundle belongs to no list, and the first engine's list
    // below leaves it out.
    auto withoutEngine = open("loose", "Assets/L/a.txt", "a");
    // Declared outside the block so that it survives the engine it was opened under.
    std::unique_ptr<AssetBundle> outlivesItsEngine;
    {
        engine::Engine first;
        outlivesItsEngine = open("sprite", "Assets/S/icon.png", "PNG");
        EXPECT_THAT(AssetBundle::GetAllLoadedAssetBundles(), ElementsAre(outlivesItsEngine.get()));
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty()) << "no engine, no list";

    engine::Engine second;
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    auto config =
        open("config", "Assets/C/list.asset",
             R"({"type": "TestConfig", "fields": {"icon": {"asset": "Assets/S/icon.png"}}})");
    EXPECT_THAT(AssetBundle::GetAllLoadedAssetBundles(), ElementsAre(config.get()));
    EXPECT_EQ(config->LoadAsset<TestConfig>("Assets/C/list.asset"), nullptr)
        << "the first engine's bundle is not one of this engine's";
    // Both bundles go while the second engine runs, and neither may remove anything from a list it
    // was never on.
    outlivesItsEngine.reset();
    withoutEngine.reset();
    EXPECT_THAT(AssetBundle::GetAllLoadedAssetBundles(), ElementsAre(config.get()));
    config.reset();
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// The two objects are A and its child B; both belong to the bundle and go with it, so pointers to
// a template end there.
TEST_F(BundleTest, DestroyingABundleDestroysItsTemplates) {
    std::size_t before = engine_.objectCount();
    auto bundle =
        OpenBundle("ui", {{"Assets/U/a.prefab", R"({"name": "A", "children": [{"name": "B"}]})"}});
    ASSERT_NE(bundle->LoadAsset<GameObject>("Assets/U/a.prefab"), nullptr);
    EXPECT_EQ(engine_.objectCount(), before + 2);
    bundle.reset();
    EXPECT_EQ(engine_.objectCount(), before);
}

TEST_F(BundleTest, FilesThatAreNotBundlesOpenAsNothingWithTheReasonLogged) {
    auto good = WriteBundle("good", {{"Assets/T/a.txt", std::string(5000, 'x')}});
    std::ifstream in(good, std::ios::binary);
    // Reads the good archive whole, to be cut in half below. A zip keeps its directory at the end,
    // so the first half has lost it.
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto write = [&](const std::string& name, const std::string& content) {
        std::ofstream(dir_ / name, std::ios::binary) << content;
        return (dir_ / name).string();
    };
    // The files are written while this list is built, so they exist before the loop starts; only
    // the first path names nothing.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"missing", (dir_ / "nothing-here").string()},
        {"empty file", write("empty", "")},
        {"not a zip", write("text", "this is not an archive at all")},
        {"truncated", write("truncated", bytes.substr(0, bytes.size() / 2))},
        {"a folder", dir_.string()},
    };
    for (const auto& [what, path] : cases) {
        SCOPED_TRACE(what);
        errors_.clear();
        EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr);
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_THAT(errors_[0], HasSubstr("The asset bundle '" + path + "' couldn't be opened: "));
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(BundleTest, ACorruptEntryFailsItsLoadNamingBundleAndEntry) {
    // A long run of one letter, stored compressed; flipping bytes in the middle of the data
    // breaks its checksum without touching the archive's directory.
    auto file = WriteBundle("bad", {{"Assets/T/a.txt", std::string(20000, 'q') + "end"}});
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    // The zip local header takes 30 bytes and the 14-character entry name ends at 44, so byte 60
    // lies past both. The length is passed explicitly because the bytes include zeros.
    io.seekp(60);
    io.write("\xff\x00\xff\x00\xff\x00", 6);
    io.close();
    // Opening still works, since the directory is intact; the damage shows up only when the entry
    // is unpacked and checked. The stream was closed first so that the change is in the file by
    // now.
    auto bundle = AssetBundle::LoadFromFile(file.string());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Assets/T/a.txt"), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_THAT(errors_[0],
                HasSubstr("bundle 'bad', entry 'Assets/T/a.txt': the entry is corrupt"));
}

TEST_F(BundleTest, EntriesThatUnpackBeyondTheLimitAreRefused) {
    std::vector<vantle::bundler::ZipEntry> entries;
    // One byte over the limit: 67108864 + 1 = 67108865, the number in the message below. A run of
    // one letter packs small, so the size of the file says little about what it unpacks to.
    entries.push_back({"Assets/T/huge.txt",
                       std::vector<std::byte>(engine::kMaxEntryBytes + 1, std::byte{'z'}),
                       {}});
    std::string error;
    ASSERT_TRUE(vantle::bundler::WriteZip(dir_ / "bomb", std::move(entries), error)) << error;
    // Opening succeeds because the limit is applied when an entry is loaded, not when the archive
    // is opened.
    auto bundle = AssetBundle::LoadFromFile((dir_ / "bomb").string());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Assets/T/huge.txt"), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_THAT(errors_[0], HasSubstr("bundle 'bomb', entry 'Assets/T/huge.txt': the entry "
                                      "unpacks to 67108865 bytes (at most 67108864 are allowed)"));
}

TEST_F(BundleTest, EntryNamesAreOnlyLookedUpNeverOpenedOnDisk) {
    auto bundle = OpenBundle("odd", {{"../../escape.txt", "x"}, {"/abs.txt", "y"}});
    ASSERT_NE(bundle, nullptr);
    auto text = bundle->LoadAsset<engine::TextAsset>("../../escape.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "x");
    // This is where the name would lead if it were joined to the bundle's folder: two levels up
    // from it.
    EXPECT_FALSE(std::filesystem::exists(dir_.parent_path().parent_path() / "escape.txt"));
}

}  // namespace
}  // namespace assets_test
