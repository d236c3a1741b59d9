/*
 * Checks that the default store lives in store.db under the environment's data path, nested
 * folders included, and that a value written under one Engine is read back under the next one.
 */
#include "engine/store/store_service.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

engine::AppEnvironment EnvironmentIn(const std::string& dataPath) {
    engine::AppEnvironment environment;
    environment.persistentDataPath = dataPath;
    return environment;
}

TEST(StoreService, TheDefaultStoreLivesInTheDataFolderAcrossRuns) {
    TempFolder folder;
    const std::string dataPath = folder.File("not/yet/made");
    {
        // The block ends this engine before the second one starts on the same folder.
        engine::Engine engine(EnvironmentIn(dataPath));
        engine::KeyValueStore& store = engine::KeyValueStore::Default();
        EXPECT_EQ(&store, &engine::KeyValueStore::Default());
        EXPECT_EQ(store.path(), dataPath + "/store.db");
        store.SetInt("game_times", 4);
    }
    EXPECT_TRUE(std::filesystem::exists(dataPath + "/store.db"));
    engine::Engine engine(EnvironmentIn(dataPath));
    EXPECT_EQ(engine::KeyValueStore::Default().GetInt("game_times"), 4);
}

}  // namespace
