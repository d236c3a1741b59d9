/*
 * Finds an asset by path, first among those already loaded, then by reading its file and settings
 * and handing both to the loader chosen for the path. Failures to check, read or load come back as
 * null with the reason in `problem`. Only successful loads are kept, so a failed path is tried
 * again on the next request.
 */
#include "engine/assets/loose_asset_folder.h"

#include "engine/assets/asset_loaders.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/content_error.h"
#include "engine/assets/file_read.h"

#include <fmt/format.h>

namespace engine {

std::shared_ptr<Asset> LooseAssetFolder::FindAsset(std::string_view path, std::string& problem) {
    std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    // This check has to come before the path is joined to folder_: joining an absolute path with
    // `/` would drop folder_ altogether.
    if (std::string bad = AssetPathProblem(path); !bad.empty()) {
        problem = fmt::format("'{}' is not a usable asset path: {}", path, bad);
        return nullptr;
    }
    if (IsPrefabPath(path)) {
        problem = fmt::format("'{}' is a prefab; asset fields hold assets", path);
        return nullptr;
    }
    const AssetLoader* loader = AssetLoaders::Find(path);
    if (loader == nullptr) {
        problem = fmt::format("'{}' has no loader for its kind of file", path);
        return nullptr;
    }
    std::filesystem::path file = folder_ / std::filesystem::path(key);
    std::string error;
    auto bytes = ReadContentFile(file, error);
    if (!bytes) {
        problem = fmt::format("the asset '{}' couldn't be read from '{}': {}", path, file.string(),
                              error);
        return nullptr;
    }
    std::string meta;
    // Settings are optional: when the meta file can't be read, `meta` stays empty and loading goes
    // on.
    if (auto metaBytes = ReadContentFile(file.string() + ".meta", error)) {
        meta.assign(reinterpret_cast<const char*>(metaBytes->data()), metaBytes->size());
    }
    std::string source = fmt::format("file '{}'", file.string());
    try {
        LoadGuard guard(key, source);
        // The loader gets this folder as its source, so it can ask for further assets and re-enter
        // FindAsset before this one is in cache_.
        auto asset = (*loader)(AssetFile{path, *bytes, meta, source, *this});
        if (!asset) {
            throw ContentError(ContentLocation{source, {}, {}, {}}, "the loader made no asset");
        }
        asset->SetAssetPath(key);
        // `key` is moved from here, so SetAssetPath has to use it first.
        cache_.emplace(std::move(key), asset);
        return asset;
    } catch (const ContentError& e) {
        problem =
            fmt::format("the asset '{}' failed to load: {}", path, e.WithSource(source).what());
    } catch (const std::exception& e) {
        problem = fmt::format("the asset '{}' failed to load: {}", path, e.what());
    }
    return nullptr;
}

}  // namespace engine
