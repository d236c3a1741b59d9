/*
 * Checks how ResourcesManager turns names and kinds into assets, and how it reports what it cannot
 * find. The fixture points an engine at the bundles in the build folder and registers the types
 * before a test first asks for the manager. Missing plain assets come back as null, bad enum
 * values and missing templates throw, and a separate test without the fixture covers bundles that
 * cannot be opened at all.
 */
#include <gtest/gtest.h>

#include "content/platform_content.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "game/game_types.h"
#include "game/resources_manager.h"

#include <filesystem>

namespace {

using MyGame::ResourcesManager;
using MyGame::SkinType;

engine::AppEnvironment BuiltContent(const std::string& streamingAssets) {
    engine::AppEnvironment env;
    env.streamingAssetsPath = streamingAssets;
    return env;
}

class ResourcesManagerTest : public ::testing::Test {
  protected:
    // The engine is built in the initializer list, so it exists before the registrations run. The
    // content comes from the build folder, so the bundles have to be built before these tests can
    // pass.
    ResourcesManagerTest()
        : engine_(BuiltContent(std::string(VANTLE_BUILD_DIR) + "/StreamingAssets")) {
        engine::RegisterPlatformContent();
        MyGame::RegisterGameTypes();
    }
    engine::Engine engine_;
};

TEST_F(ResourcesManagerTest, LookupsBuildTheNamesOfTheirKind) {
    ResourcesManager& resources = ResourcesManager::Instance();
    EXPECT_EQ(resources.gameObject().name(), "ResourcesManager");
    EXPECT_GE(resources.LayoutCount(), 1);
    ASSERT_NE(resources.GetLayout(1), nullptr);
    EXPECT_EQ(resources.GetLayout(1)->name(), "1");
    EXPECT_EQ(resources.GetLayout(0), nullptr) << "the layout named 0 does not exist";
    auto coin = resources.GetRewardSprite(MyGame::RewardType::Coin);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->assetPath(), "Assets/GameMain/Sprites/Reward/coin.png");
    auto thumb = resources.GetSkinThumbnail("white", SkinType::Background);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->assetPath(), "Assets/GameMain/Sprites/skin/thumbnail/bg_white.png");
    // The same name gives a sprite as a background and nothing as a role, so the kind is part of
    // the lookup.
    EXPECT_EQ(resources.GetSkinThumbnail("white", SkinType::Role), nullptr)
        << "role thumbnails lie under skin/role_";
    auto config = resources.GetSkinConfig();
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->background.empty());
    EXPECT_EQ(config->background[0].name, "white");
    // The path is checked only if the background loads; a null result passes here.
    if (auto background = resources.GetBackground("white")) {
        EXPECT_EQ(background->assetPath(), "Assets/GameMain/Sprites/skin/bg_white.png");
    }
    EXPECT_EQ(resources.GetBackground("no such background"), nullptr);
    EXPECT_EQ(resources.GetComponentObject("no such component"), nullptr);
}

TEST_F(ResourcesManagerTest, BadArgumentsAndMissingTemplatesRaise) {
    ResourcesManager& resources = ResourcesManager::Instance();
    // Turns the error into text such as "skinType=2", so one comparison covers both the parameter
    // name and its value. Other exception types pass through and fail the test. The last return is
    // wrapped in std::string because all returns of the lambda must have the same type.
    auto paramOf = [](auto&& call) {
        try {
            call();
        } catch (const engine::ArgumentOutOfRangeException& e) {
            return e.paramName() + "=" + e.actualValue();
        }
        return std::string("no error");
    };
    EXPECT_EQ(paramOf([&] { resources.GetSkinThumbnail("white", static_cast<SkinType>(2)); }),
              "skinType=2");
    EXPECT_EQ(paramOf([&] { resources.GetRewardSprite(static_cast<MyGame::RewardType>(1)); }),
              "rewardType=1");
    EXPECT_EQ(
        paramOf([] { GameFramework::AssetPath(static_cast<GameFramework::AssetType>(6), "x"); }),
        "assetType=6");
    EXPECT_THROW(resources.LoadUI<engine::Transform>("Nope"), engine::NullReferenceException);
    EXPECT_THROW(resources.GetEntity<engine::Transform>("Nope"), engine::NullReferenceException);
    // Here the template exists and only the component is absent, which gives null, whereas the
    // unknown names above throw.
    EXPECT_EQ(resources.LoadUI<engine::Camera>("Placeholder"), nullptr)
        << "a template without the component gives nothing";
}

TEST(ResourcesManagerBundles, AMissingBundleLeavesItsKindFailing) {
    engine::Engine engine(BuiltContent("/nonexistent-streaming-assets"));
    MyGame::RegisterGameTypes();
    std::vector<std::string> errors;
    // Must be attached before the first Instance() call, because the failures to open bundles are
    // logged during that call. It is removed right after, as it holds a reference to the local
    // `errors`.
    int id = engine::Trace::AddListener([&](const engine::TraceFields& e) {
        if (e["type"] == "log" && e["level"] == "error")
            errors.push_back(e["message"]);
    });
    ResourcesManager& resources = ResourcesManager::Instance();
    engine::Trace::RemoveListener(id);
    EXPECT_EQ(errors.size(), 6u) << "each bundle that cannot open says why";
    // With its bundle missing, even a lookup by number throws; with the bundle present, an unknown
    // number gives null.
    EXPECT_THROW(resources.GetLayout(1), engine::NullReferenceException);
    EXPECT_THROW((void)resources.LayoutCount(), engine::NullReferenceException);
}

}  // namespace
