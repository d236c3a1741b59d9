#pragma once
// Shared by the fuzz targets: one engine for the whole run, the test types, and a few assets
// that inputs may name.

#include "engine/assets/asset_source.h"
#include "engine/assets/builtin_assets.h"
#include "engine/core/engine.h"
#include "tests/engine_assets/test_types.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

struct FixedAssets final : engine::AssetSource {
    std::shared_ptr<engine::BinaryAsset> png = std::make_shared<engine::BinaryAsset>();
    std::shared_ptr<engine::TextAsset> text = std::make_shared<engine::TextAsset>();

    FixedAssets() {
        png->SetAssetPath("Assets/T/a.png");
        text->SetAssetPath("Assets/T/a.txt");
    }

    std::shared_ptr<engine::Asset> FindAsset(std::string_view path, std::string& problem) override {
        if (path == "Assets/T/a.png") {
            return png;
        }
        if (path == "Assets/T/a.txt") {
            return text;
        }
        problem = "no such asset";
        return nullptr;
    }
};

inline engine::Engine& Engine() {
    static engine::Engine* engine = [] {
        assets_test::RegisterTestTypes();
        return new engine::Engine();  // lives for the whole process
    }();
    return *engine;
}

// A load must never leave objects behind, whether it succeeded (and was cleaned up) or not.
inline void CheckNothingLeft(std::size_t before) {
    if (Engine().objectCount() != before) {
        std::fprintf(stderr, "objects left behind: %zu -> %zu\n", before, Engine().objectCount());
        std::abort();
    }
}

}  // namespace fuzz
