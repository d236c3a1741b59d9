/*
 * Loads assets and prefab templates out of a zip archive and caches both by entry path. Assets are
 * cached weakly and live as long as someone holds them; templates are game objects that the bundle
 * destroys with itself. Each bundle opened under an engine joins that engine's list, through which
 * references inside one bundle can reach assets in another. The OrThrow loaders do the work, and
 * LoadAssetObject and LoadTemplate wrap them to log errors instead.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/asset_loaders.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/content_error.h"
#include "engine/assets/object_tree.h"
#include "engine/assets/zip_archive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

using BundleList = std::vector<AssetBundle*>;

// The bundles open in one engine. Shared with its bundles only as weak handles, so a bundle that
// outlives the engine never reaches a list that has gone, and the list never keeps a bundle that
// has been destroyed (each one leaves it in its destructor).
struct OpenBundleList final : EngineService {
    explicit OpenBundleList(Engine&) {}
    std::shared_ptr<BundleList> bundles = std::make_shared<BundleList>();
};

// References from inside a bundle: that bundle first, then every other bundle open in its engine.
class OpenBundlesSource final : public AssetSource {
  public:
    // The shared list stays alive for the length of one load. It is null when the bundle was made
    // without an engine or the list has gone; then only the home bundle is searched.
    OpenBundlesSource(AssetBundle& home, std::shared_ptr<BundleList> open)
        : home_(home), open_(std::move(open)) {}

    std::shared_ptr<Asset> FindAsset(std::string_view path, std::string& problem) override {
        if (IsPrefabPath(path)) {
            problem = fmt::format("'{}' is a prefab; asset fields hold assets", path);
            return nullptr;
        }
        AssetBundle* holder = home_.Contains(path) ? &home_ : nullptr;
        if (holder == nullptr && open_ != nullptr) {
            // The list is in opening order, so the earliest bundle wins: if B and then C were
            // opened and both hold a path the home bundle lacks, B supplies it.
            auto found = std::find_if(open_->begin(), open_->end(),
                                      [&](AssetBundle* bundle) { return bundle->Contains(path); });
            holder = found != open_->end() ? *found : nullptr;
        }
        if (holder == nullptr) {
            problem = fmt::format("no open bundle holds the asset '{}'", path);
            return nullptr;
        }
        return LoadReportingProblem(
            path, [&] { return holder->LoadAssetOrThrow(path); }, problem);
    }

  private:
    AssetBundle& home_;
    std::shared_ptr<BundleList> open_;
};

}  // namespace

std::shared_ptr<Asset> LoadReportingProblem(std::string_view path,
                                            const std::function<std::shared_ptr<Asset>()>& load,
                                            std::string& problem) {
    try {
        auto asset = load();
        // A null without an exception means a missing loader here, because FindAsset has already
        // ruled out prefab paths and absent entries.
        if (!asset) {
            problem = fmt::format("'{}' has no loader for its kind of file", path);
        }
        return asset;
    } catch (const std::exception& e) {
        problem = fmt::format("the asset '{}' failed to load: {}", path, e.what());
        return nullptr;
    }
}

AssetBundle::AssetBundle(std::unique_ptr<ZipArchive> zip, std::string name)
    : zip_(std::move(zip)), name_(std::move(name)) {
    // Without a current engine the bundle still loads its own entries, but other bundles cannot
    // find it.
    if (Engine* engine = Engine::CurrentOrNull()) {
        auto open = engine->Service<OpenBundleList>().bundles;
        open->push_back(this);
        openList_ = open;
    }
}

AssetBundle::~AssetBundle() {
    // Leaving the list comes before destroying the templates, so nothing that runs during their
    // destruction can find this half-destroyed bundle there.
    if (auto open = openList_.lock()) {
        open->erase(std::remove(open->begin(), open->end(), this), open->end());
    }
    if (Engine* engine = Engine::CurrentOrNull()) {
        for (auto& [path, ref] : templates_) {
            // A reference that no longer leads to an object is skipped.
            if (GameObject* go = ref.Get()) {
                engine->DestroyImmediate(*go);
            }
        }
    }
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::string error;
    auto zip = ZipArchive::OpenFile(path, error);
    if (!zip) {
        Log::Error(fmt::format("The asset bundle '{}' couldn't be opened: {}", path, error));
        return nullptr;
    }
    return std::unique_ptr<AssetBundle>(
        new AssetBundle(std::move(zip), std::filesystem::path(path).filename().string()));
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::byte> data,
                                                         std::string name) {
    std::string error;
    auto zip = ZipArchive::OpenMemory(std::move(data), error);
    if (!zip) {
        Log::Error(fmt::format("The asset bundle '{}' couldn't be opened: {}", name, error));
        return nullptr;
    }
    return std::unique_ptr<AssetBundle>(new AssetBundle(std::move(zip), std::move(name)));
}

const std::vector<AssetBundle*>& AssetBundle::GetAllLoadedAssetBundles() {
    // Static, because the function returns a reference that must outlive the call. With an engine,
    // the caller sees the live list, which changes as bundles open and close; copy it before
    // closing bundles in a loop.
    static const BundleList none;
    Engine* engine = Engine::CurrentOrNull();
    const OpenBundleList* list =
        engine != nullptr ? engine->FindService<OpenBundleList>() : nullptr;
    return list != nullptr ? *list->bundles : none;
}

const std::vector<std::string>& AssetBundle::GetAllAssetNames() const {
    return zip_->names();
}

bool AssetBundle::Contains(std::string_view path) const {
    return zip_->Contains(path);
}

std::string AssetBundle::EntrySource(std::string_view path) const {
    return fmt::format("bundle '{}', entry '{}'", name_, path);
}

std::vector<std::byte> AssetBundle::ReadEntry(std::string_view path) const {
    std::string error;
    auto bytes = zip_->Read(path, error);
    if (!bytes) {
        throw ContentError(ContentLocation{EntrySource(path), {}, {}, {}}, error);
    }
    return std::move(*bytes);
}

std::shared_ptr<Asset> AssetBundle::LoadAssetOrThrow(std::string_view path) {
    // Null means there was nothing to load: a prefab path, an absent entry or, further down, a
    // kind of file with no loader. Failures while loading throw instead.
    if (IsPrefabPath(path) || !Contains(path)) {
        return nullptr;
    }
    std::string key(path);
    if (auto it = assets_.find(key); it != assets_.end()) {
        // An expired entry falls through to a fresh load, which overwrites it below.
        if (auto held = it->second.lock()) {
            return held;
        }
    }
    const AssetLoader* loader = AssetLoaders::Find(path);
    if (loader == nullptr) {
        return nullptr;
    }
    std::string source = EntrySource(path);
    // Taken after the cache lookup, so assets still alive return without it, and held to the end,
    // so it spans the nested loads made through the references.
    LoadGuard guard(key, source);
    std::vector<std::byte> bytes = ReadEntry(path);
    std::string meta = zip_->Comment(path);
    OpenBundlesSource references(*this, openList_.lock());
    std::shared_ptr<Asset> asset;
    try {
        asset = (*loader)(AssetFile{path, bytes, meta, source, references});
    } catch (const ContentError& e) {
        throw e.WithSource(source);
    } catch (const std::exception& e) {
        throw ContentError(ContentLocation{source, {}, {}, {}}, e.what());
    }
    if (!asset) {
        throw ContentError(ContentLocation{source, {}, {}, {}}, "the loader made no asset");
    }
    // Must come before the next line, which moves the key away.
    asset->SetAssetPath(key);
    assets_[std::move(key)] = asset;
    return asset;
}

GameObject* AssetBundle::LoadTemplateOrThrow(std::string_view path) {
    if (!IsPrefabPath(path) || !Contains(path)) {
        return nullptr;
    }
    std::string key(path);
    if (auto it = templates_.find(key); it != templates_.end()) {
        // Later calls get the same root object, so a change made to it shows for every caller. If
        // it has been destroyed, the prefab is read again.
        if (GameObject* cached = it->second.Get()) {
            return cached;
        }
    }
    std::string source = EntrySource(path);
    LoadGuard guard(key, source);
    std::vector<std::byte> bytes = ReadEntry(path);
    OpenBundlesSource references(*this, openList_.lock());
    GameObject& root = LoadPrefabBytes(bytes, source, references);
    // Stored only once the load has succeeded; after an exception the next call starts over.
    templates_[key] = Ref<GameObject>(root);
    return &root;
}

// A null result is silent when there was nothing to load and logged when loading failed.
std::shared_ptr<Asset> AssetBundle::LoadAssetObject(std::string_view path) {
    try {
        return LoadAssetOrThrow(path);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

GameObject* AssetBundle::LoadTemplate(std::string_view path) {
    try {
        return LoadTemplateOrThrow(path);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

}  // namespace engine
