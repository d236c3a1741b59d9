#pragma once
// Asset bundles: zip archives whose entries are named by asset path
// ("Assets/GameMain/Sprites/skin/bg_white.png"). Prefab entries (".prefab") load as inert
// templates; every other entry loads through the loader registered for its extension
// (asset_loaders.h). An open bundle stays open until it is destroyed; assets in one bundle may
// refer to assets in any bundle open in the same engine.
//
// Each engine keeps its own list of open bundles: a bundle joins the list of the engine running
// when it opens (none without an engine) and leaves it when it is destroyed. A bundle may outlive
// its engine (tools, tests): the list goes with the engine and the bundle then belongs to none.
//
// Content problems never throw out of a load: the load gives null and the reason is logged,
// naming the bundle, the entry and the field. Main thread only.

#include "engine/core/asset.h"
#include "engine/core/game_object.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class ZipArchive;

// What LoadAsset<T> gives: a shared asset for Asset types, a template for GameObject.
template <class T>
using LoadedAsset = std::conditional_t<std::is_base_of_v<Asset, T>, std::shared_ptr<T>, T*>;

class AssetBundle {
  public:
    // Null, with the reason logged, when the file is missing or not a sound bundle.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // A bundle from bytes in memory; `name` is what errors call it.
    static std::unique_ptr<AssetBundle> LoadFromMemory(std::vector<std::byte> data,
                                                       std::string name);
    // Destroys the templates it made that still exist.
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return name_; }
    // Every asset path in the bundle, in archive order.
    const std::vector<std::string>& GetAllAssetNames() const;
    bool Contains(std::string_view path) const;

    // The asset at `path` as T, or null when the bundle holds no such path, the entry is another
    // kind of asset, or it fails to load (logged). A second load gives the same object while
    // anything still holds the first: the bundle itself keeps no asset alive, so a decoded image
    // no one shows any more is freed, and a later load decodes it again.
    template <class T>
    LoadedAsset<T> LoadAsset(std::string_view path);

    // Untyped forms of LoadAsset.
    std::shared_ptr<Asset> LoadAssetObject(std::string_view path);
    GameObject* LoadTemplate(std::string_view path);

    // The bundles open now in the running engine, in the order they were opened; empty without
    // an engine.
    static const std::vector<AssetBundle*>& GetAllLoadedAssetBundles();

    // As the loads above, but a content problem raises ContentError instead of being logged;
    // null still means the bundle holds no entry of that kind at `path`. For tools and tests.
    std::shared_ptr<Asset> LoadAssetOrThrow(std::string_view path);
    GameObject* LoadTemplateOrThrow(std::string_view path);

  private:
    AssetBundle(std::unique_ptr<ZipArchive> zip, std::string name);
    std::string EntrySource(std::string_view path) const;
    std::vector<std::byte> ReadEntry(std::string_view path) const;

    std::unique_ptr<ZipArchive> zip_;
    std::string name_;
    // The open list of the engine this bundle belongs to; it expires when that engine ends.
    std::weak_ptr<std::vector<AssetBundle*>> openList_;
    std::unordered_map<std::string, std::weak_ptr<Asset>> assets_;
    std::unordered_map<std::string, Ref<GameObject>> templates_;
};

template <class T>
LoadedAsset<T> AssetBundle::LoadAsset(std::string_view path) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        return std::dynamic_pointer_cast<T>(LoadAssetObject(path));
    } else {
        static_assert(std::is_same_v<T, GameObject>,
                      "LoadAsset<T> gives assets (Asset subtypes) and templates (GameObject)");
        return LoadTemplate(path);
    }
}

}  // namespace engine
