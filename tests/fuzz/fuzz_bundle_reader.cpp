// Fuzzes the bundle reader: any bytes open as a bundle or as nothing, and every entry of a bundle
// that opens loads or fails cleanly, within the size limits. The real loaders are registered, so
// images, sounds and fonts reach their decoders.
#include "engine/assets/asset_bundle.h"
#include "engine/content/engine_content.h"
#include "tests/fuzz/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& engine = fuzz::Engine();
    static const bool loaders = [] {
        engine::RegisterEngineAssetLoaders();
        return true;
    }();
    (void)loaders;
    std::size_t before = engine.objectCount();
    {
        auto span = std::span(reinterpret_cast<const std::byte*>(data), size);
        auto bundle = engine::AssetBundle::LoadFromMemory({span.begin(), span.end()}, "fuzz");
        if (bundle) {
            for (const auto& name : bundle->GetAllAssetNames()) {
                (void)bundle->LoadAsset<engine::Asset>(name);
                if (engine::GameObject* root = bundle->LoadAsset<engine::GameObject>(name)) {
                    engine.DestroyImmediate(engine::Instantiate(*root));
                }
            }
        }
    }
    fuzz::CheckNothingLeft(before);
    return 0;
}
