// Fuzzes the prefab, scene and data asset readers: any input gives a tree, a scene, a record or
// a ContentError, and never leaves objects behind.
#include "engine/assets/asset_loaders.h"
#include "engine/assets/content_json.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/object_tree.h"
#include "tests/fuzz/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    engine::Engine& engine = fuzz::Engine();
    fuzz::FixedAssets assets;
    std::size_t before = engine.objectCount();
    auto bytes = std::span(reinterpret_cast<const std::byte*>(data + 1), size - 1);
    try {
        switch (data[0] % 3) {
            case 0: {
                engine::GameObject& root = engine::LoadPrefabBytes(bytes, "fuzz", assets);
                engine::GameObject& copy = engine::Instantiate(root);
                // A loaded tree always writes back: its references stay inside it and its
                // assets have paths.
                nlohmann::json written = engine::WritePrefab(root);
                engine.DestroyImmediate(copy);
                engine.DestroyImmediate(root);
                try {
                    engine.DestroyImmediate(engine::LoadPrefab(written, "fuzz rewrite", assets));
                } catch (const engine::ContentError& e) {
                    std::fprintf(stderr, "a written tree does not read back: %s\n", e.what());
                    std::abort();
                }
                break;
            }
            case 1: {
                auto doc = engine::ParseContentJson(bytes, {"fuzz", {}, {}, {}});
                for (engine::GameObject* root : engine::LoadSceneObjects(doc, "fuzz", assets)) {
                    engine.DestroyImmediate(*root);
                }
                break;
            }
            default:
                (void)engine::LoadDataAsset(
                    engine::AssetFile{"Assets/T/x.asset", bytes, "", "fuzz", assets});
                break;
        }
    } catch (const engine::ContentError&) {
        // Bad input is expected; anything else escaping is a finding.
    }
    fuzz::CheckNothingLeft(before);
    return 0;
}
