/*
 * Keeps one table from file extension to loader and picks the loader whose extension is the
 * longest suffix of the path. The table fills itself with the raw-bytes, text and data asset
 * loaders on first use, so a Register replaces those defaults whenever it comes.
 */
#include "engine/assets/asset_loaders.h"

#include "engine/assets/builtin_assets.h"
#include "engine/assets/data_asset.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, AssetLoader, std::less<>>& Table() {
    static std::map<std::string, AssetLoader, std::less<>> table = [] {
        std::map<std::string, AssetLoader, std::less<>> t;
        for (const char* ext : {".png", ".wav", ".ogg", ".ttf"}) {
            t.emplace(ext, &LoadBinaryAsset);
        }
        for (const char* ext : {".json", ".txt"}) {
            t.emplace(ext, &LoadTextAsset);
        }
        t.emplace(".asset", &LoadDataAsset);
        return t;
    }();
    return table;
}

}  // namespace

void AssetLoaders::Register(std::string extension, AssetLoader loader) {
    Table()[std::move(extension)] = std::move(loader);
}

const AssetLoader* AssetLoaders::Find(std::string_view path) {
    const AssetLoader* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [extension, loader] : Table()) {
        // Of '.skel.json' (10 characters) and '.json' (5), the first wins for 'a.skel.json'. A
        // path that is only the extension matches nothing.
        if (extension.size() > bestLength && path.size() > extension.size() &&
            path.ends_with(extension)) {
            best = &loader;
            bestLength = extension.size();
        }
    }
    return best;
}

}  // namespace engine
