/*
 * Reads the layout names from the built bundle, derives the layout numbers from how many there
 * are, and shares one LevelRunner, created on first use, across the process.
 */
#pragma once
// The shipped layouts and one level runner for the whole test program.

#include "engine/assets/asset_bundle.h"
#include "tests/levels/level_run.h"

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace levels {

inline std::vector<std::string> LayoutAssetNames() {
    auto bundle = engine::AssetBundle::LoadFromFile(
        (std::filesystem::path(VANTLE_BUILD_DIR) / "StreamingAssets/Android/layout").string());
    return bundle ? bundle->GetAllAssetNames() : std::vector<std::string>{};
}

// Only the count is used: 30 names give 1 to 30, which presumes numbering without gaps.
inline std::vector<int> LayoutNumbers() {
    std::vector<int> numbers(LayoutAssetNames().size());
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

inline LevelRunner& Runner() {
    static LevelRunner runner;
    return runner;
}

}  // namespace levels
