// Opening the six bundles the game ships, instantiating a screen-sized prefab (60 objects), and
// loading flat trees of up to the object cap.
#include "engine/assets/asset_bundle.h"
#include "engine/assets/content_error.h"
#include "engine/assets/object_tree.h"
#include "engine/core/engine.h"
#include "tools/bundler/zip_writer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

const std::filesystem::path kBundles = VANTLE_BUILD_DIR "/StreamingAssets/Android";

// The engine is made once outside the timing. The vector lives inside the loop, so closing the six
// bundles is timed along with opening them.
void OpenTheSixBundles(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        std::vector<std::unique_ptr<engine::AssetBundle>> bundles;
        for (const char* name : {"config", "component", "entity", "layout", "sprite", "ui"}) {
            bundles.push_back(engine::AssetBundle::LoadFromFile((kBundles / name).string()));
            if (!bundles.back()) {
                state.SkipWithError("a bundle is missing; build the content first");
                return;
            }
        }
        benchmark::DoNotOptimize(bundles.data());
    }
}
BENCHMARK(OpenTheSixBundles)->Unit(benchmark::kMillisecond);

// A screen: a root, 5 panels of 11 objects (a panel, 10 items), and 4 loose children = 60.
nlohmann::json ScreenPrefab() {
    nlohmann::json root{{"name", "Screen"}, {"children", nlohmann::json::array()}};
    for (int p = 0; p < 5; ++p) {
        // nlohmann reads a braced list of pairs that start with a string as an object and other
        // lists as arrays: components is an array of one object, and localPosition an array of
        // three numbers.
        nlohmann::json panel{{"name", "Panel" + std::to_string(p)},
                             {"transform", {{"fields", {{"localPosition", {0, p, 0}}}}}},
                             {"components", {{{"type", "Camera"}}}},
                             {"children", nlohmann::json::array()}};
        for (int i = 0; i < 10; ++i) {
            panel["children"].push_back(
                {{"name", "Item" + std::to_string(i)},
                 {"transform", {{"fields", {{"localPosition", {i, 0, 0}}}}}}});
        }
        root["children"].push_back(panel);
    }
    for (int i = 0; i < 4; ++i) {
        root["children"].push_back({{"name", "Extra" + std::to_string(i)}});
    }
    return root;
}

// Writes the prefab into a zip of its own in the temp folder, loads it once, and then times
// copying it. The setup is outside the loop, so neither file nor JSON work is counted.
void InstantiateAScreenPrefab(benchmark::State& state) {
    engine::Engine engine;
    auto dir = std::filesystem::temp_directory_path() / "vantle_assets_bench";
    std::filesystem::create_directories(dir);
    std::string text = ScreenPrefab().dump();
    auto bytes = std::as_bytes(std::span(text.data(), text.size()));
    std::string error;
    if (!vantle::bundler::WriteZip(
            dir / "ui", {{"Assets/GameMain/UI/Screen.prefab", {bytes.begin(), bytes.end()}, {}}},
            error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto bundle = engine::AssetBundle::LoadFromFile((dir / "ui").string());
    engine::GameObject* screen =
        bundle->LoadAsset<engine::GameObject>("Assets/GameMain/UI/Screen.prefab");
    if (screen == nullptr) {
        state.SkipWithError("the screen prefab did not load");
        return;
    }
    for (auto _ : state) {
        engine::GameObject& copy = engine::Instantiate(*screen);
        // Destroying the copy is kept out of the time, but it must happen in each round, or the
        // engine would fill up with copies.
        state.PauseTiming();
        engine.DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(engine.objectCount());
    std::filesystem::remove_all(dir);
}
BENCHMARK(InstantiateAScreenPrefab)->Unit(benchmark::kMicrosecond);

// Refuses each lookup with a reason. The trees below hold just names and children, so they ask for
// no asset and the loader merely needs a source to be given.
struct NoAssets final : engine::AssetSource {
    std::shared_ptr<engine::Asset> FindAsset(std::string_view, std::string& problem) override {
        problem = "no assets here";
        return nullptr;
    }
};

// A flat tree of N objects under one root, loaded and destroyed: the time per object should not
// grow with N, up to the 100,000-object cap of a file.
void LoadAFlatTree(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    nlohmann::json root{{"name", "Root"}, {"children", nlohmann::json::array()}};
    // Starts at 1 because the root counts too: 10'000 gives the root and 9,999 children.
    for (int i = 1; i < count; ++i) {
        root["children"].push_back({{"name", "Item" + std::to_string(i)}});
    }
    NoAssets assets;
    // The JSON text is made before the timing, but parsing it is timed, since the loader gets
    // bytes.
    const std::string text = root.dump();
    const auto bytes = std::as_bytes(std::span(text.data(), text.size()));
    for (auto _ : state) {
        try {
            engine.DestroyImmediate(engine::LoadPrefabBytes(bytes, "bench", assets));
        } catch (const engine::ContentError&) {
            // one over the cap: refused once all are built, and every object made is destroyed
        }
    }
    // Reported as objects per second, so runs of different sizes compare directly: a steady rate
    // means the time grows in line with count.
    state.SetItemsProcessed(state.iterations() * count);
}
// The same as scene objects: live, so every object comes to life and is destroyed.
void LoadAFlatScene(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    nlohmann::json root{{"name", "Root"}, {"children", nlohmann::json::array()}};
    for (int i = 1; i < count; ++i) {
        root["children"].push_back({{"name", "Item" + std::to_string(i)}});
    }
    // The scene goes in as parsed JSON, so unlike the prefab case no text is parsed in the loop.
    nlohmann::json scene{{"roots", {root}}};
    NoAssets assets;
    for (auto _ : state) {
        for (engine::GameObject* r : engine::LoadSceneObjects(scene, "bench", assets)) {
            engine.DestroyImmediate(*r);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// This loop catches no ContentError, so its sizes stop at the cap; LoadAFlatTree goes one past it.
BENCHMARK(LoadAFlatScene)->Arg(10'000)->Arg(99'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

BENCHMARK(LoadAFlatTree)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(100'001)
    ->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
