#pragma once
// A live engine whose key-value store sits in a fresh temporary folder, with the store writes and
// log warnings of the test recorded. Saved values are built on it and checked against the store.

#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/store/key_value_store.h"
#include "framework/date_time.h"
#include "framework/saved_value.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace saved_test {

using TempFolder = test_support::TempFolder;

inline engine::AppEnvironment EnvironmentIn(const std::filesystem::path& folder) {
    engine::AppEnvironment environment;
    environment.persistentDataPath = folder.string();
    return environment;
}

class SavedStoreTest : public ::testing::Test {
  protected:
    SavedStoreTest()
        : m_Engine(EnvironmentIn(m_Folder.path())),
          m_Listener(engine::Trace::AddListener([this](const engine::TraceFields& event) {
              if (event["type"] == "store") {
                  writes.push_back(event["key"].get<std::string>());
              } else if (event["type"] == "log" && event["level"] == "warning") {
                  warnings.push_back(event["message"].get<std::string>());
              }
          })) {}

    ~SavedStoreTest() override {
        engine::Trace::RemoveListener(m_Listener);
        GameFramework::SavedValue::ResetDeferredValuesForTesting();
        GameFramework::DateTime::SetNowForTesting({});
    }

    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }

    // Keys written to the store since the test began (or since the last clear), in order.
    std::vector<std::string> writes;
    std::vector<std::string> warnings;

  private:
    TempFolder m_Folder;  // outlives the engine, which closes the store file in it
    engine::Engine m_Engine;
    int m_Listener;
};

}  // namespace saved_test
