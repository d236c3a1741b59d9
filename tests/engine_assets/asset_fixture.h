#pragma once
// Shared setup of the asset tests: a fresh engine, the test types, a temporary folder, bundles
// written into it, and the error lines the engine logs.

#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "tests/engine_assets/test_types.h"
#include "tests/support/temp_folder.h"
#include "tools/bundler/zip_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assets_test {

inline std::vector<std::byte> Bytes(std::string_view text) {
    auto span = std::as_bytes(std::span(text.data(), text.size()));
    return {span.begin(), span.end()};
}

class AssetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTestTypes();
        Probe::awakeCount = 0;
        // A folder of its own: other builds run the same tests at the same time.
        dir_ = folder_.path();
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& e) {
            if (e.value("type", "") == "log" && e.value("level", "") == "error") {
                errors_.push_back(e.value("message", ""));
            }
        });
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    }
    void TearDown() override { engine::Trace::RemoveListener(listener_); }

    // Writes a bundle file named `name` holding `entries` (asset path -> text).
    std::filesystem::path WriteBundle(const std::string& name,
                                      const std::map<std::string, std::string>& entries) {
        std::vector<vantle::bundler::ZipEntry> zipEntries;
        for (const auto& [path, text] : entries) {
            zipEntries.push_back({path, Bytes(text), {}});
        }
        auto file = dir_ / name;
        std::string error;
        EXPECT_TRUE(vantle::bundler::WriteZip(file, std::move(zipEntries), error)) << error;
        return file;
    }
    std::unique_ptr<engine::AssetBundle> OpenBundle(
        const std::string& name, const std::map<std::string, std::string>& entries) {
        return engine::AssetBundle::LoadFromFile(WriteBundle(name, entries).string());
    }

    engine::Engine engine_;
    test_support::TempFolder folder_;
    std::filesystem::path dir_;
    std::vector<std::string> errors_;
    int listener_ = 0;
};

}  // namespace assets_test
