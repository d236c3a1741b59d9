/*
 * Turns a content folder into zip bundles and a data folder that holds the scenes and the assets
 * they name. Run::Go reads the manifest, then Collect converts the sources into items keyed by
 * asset path, ExpandInstances rewrites prefab and scene bytes, Check loads the result through
 * ContentAssets and notes what the scenes ask for, and Write puts it on disk. The stages share
 * items_, scenes_ and report_, and a stage starts only while report_ holds no error. Finish ends
 * the run on every path and removes the outputs if anything failed.
 */
#include "tools/bundler/bundler.h"

#include "engine/assets/asset_loaders.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/content_error.h"
#include "engine/assets/content_json.h"
#include "engine/assets/file_read.h"
#include "engine/assets/object_tree.h"
#include "engine/core/engine.h"
#include "tools/bundler/prefab_instances.h"
#include "tools/bundler/sound_recipe.h"
#include "tools/bundler/svg_art.h"
#include "tools/bundler/zip_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace vantle::bundler {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kSvg = ".svg";
// The whole double extension is tested, so other .json files are not taken for recipes and ship as
// they are.
constexpr std::string_view kSoundRecipe = ".sound.json";

struct Manifest {
    std::map<std::string, std::vector<std::string>> bundles;  // bundle -> folder prefixes
    std::vector<std::string> loose;
    struct OutsideFile {
        std::string entry;
        // Used as given and not joined to the content folder, so a relative path starts at the
        // working directory.
        fs::path from;
    };
    std::vector<OutsideFile> files;
};

// One asset of the content, converted to what ships.
struct Item {
    std::string entry;   // asset path
    std::string bundle;  // "" for loose files
    fs::path from;       // source file, for messages
    std::vector<std::byte> bytes;
    std::string meta;
};

std::string Describe(const fs::path& file) {
    return "'" + file.string() + "'";
}

std::vector<std::string> TextList(const json& node, const std::string& at) {
    if (!node.is_array()) {
        // Thrown without a location because this helper does not know the file; ReadManifest
        // catches it and throws the same problem again with the manifest named, for example
        // "bundles.sprite must be a list of texts".
        throw engine::ContentError({}, at + " must be a list of texts");
    }
    std::vector<std::string> out;
    for (const json& item : node) {
        if (!item.is_string()) {
            throw engine::ContentError({}, at + " must be a list of texts");
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

Manifest ReadManifest(const fs::path& path) {
    engine::ContentLocation where{"manifest " + Describe(path), {}, {}, {}};
    std::string error;
    auto bytes = engine::ReadContentFile(path, error);
    if (!bytes) {
        throw engine::ContentError(where, error);
    }
    json doc = engine::ParseContentJson(*bytes, where);
    engine::RequireMembers(doc, {"bundles", "loose", "files"}, where, "the manifest");
    Manifest m;
    try {
        // at() throws when "bundles" is missing, while the code below takes an absent "loose" or
        // "files" as an empty list.
        for (const auto& [bundle, folders] : doc.at("bundles").items()) {
            m.bundles[bundle] = TextList(folders, "bundles." + bundle);
        }
        if (doc.contains("loose")) {
            m.loose = TextList(doc["loose"], "loose");
        }
        for (const json& file : doc.value("files", json::array())) {
            m.files.push_back({file.at("entry").get<std::string>(),
                               fs::path(file.at("from").get<std::string>())});
        }
    } catch (const engine::ContentError& e) {
        throw engine::ContentError(where, e.problem());
    } catch (const json::exception& e) {
        // A missing member or a value of the wrong type raises a json exception. It has to become
        // a ContentError, the only type Go catches around this call.
        throw engine::ContentError(where, e.what());
    }
    return m;
}

// The bundle an asset path goes to ("" = loose), or nullopt when the manifest places it nowhere.
std::optional<std::string> BundleFor(const Manifest& m, const std::string& entry) {
    // The longest matching prefix wins: for "Assets/GameMain/Sprites/a.png",
    // "Assets/GameMain/Sprites/" (24 characters) beats "Assets/GameMain/" (16), in whatever order
    // they are listed. Equal lengths keep the first one considered, so a bundle beats a loose
    // folder and, between bundles, the name that sorts first wins. An empty prefix never matches,
    // as its size is not above 0.
    std::size_t best = 0;
    std::optional<std::string> found;
    auto consider = [&](const std::string& prefix, const std::string& bundle) {
        // This is a plain text match, so a prefix without its closing slash takes more than one
        // folder: "Assets/UI" also matches "Assets/UIOld/a.png".
        if (entry.starts_with(prefix) && prefix.size() > best) {
            best = prefix.size();
            found = bundle;
        }
    };
    for (const auto& [bundle, prefixes] : m.bundles) {
        for (const auto& prefix : prefixes) {
            consider(prefix, bundle);
        }
    }
    for (const auto& prefix : m.loose) {
        consider(prefix, "");
    }
    return found;
}

// The view borrows the bytes, so it must not outlive the vector or be used after the vector
// changes.
std::string_view AsText(const std::vector<std::byte>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reads and converts one source file; false with an error added on failure.
bool Convert(const fs::path& file, std::string entry, Item& item,
             std::vector<std::string>& errors) {
    std::string error;
    auto bytes = engine::ReadContentFile(file, error);
    if (!bytes) {
        errors.push_back(Describe(file) + ": " + error);
        return false;
    }
    item.from = file;
    if (entry.ends_with(kSvg)) {
        Sprite sprite;
        if (!RasteriseSvg(AsText(*bytes), sprite, error)) {
            errors.push_back(Describe(file) + ": " + error);
            return false;
        }
        // The asset is known by what ships, not by its source: "Assets/UI/icon.svg" becomes
        // "Assets/UI/icon.png". References in prefabs and scenes must use the new name.
        entry.replace(entry.size() - kSvg.size(), kSvg.size(), ".png");
        item.bytes = std::move(sprite.png);
        item.meta = std::move(sprite.meta);
    } else if (entry.ends_with(kSoundRecipe)) {
        if (!MakeWavFromRecipe(AsText(*bytes), item.bytes, error)) {
            errors.push_back(Describe(file) + ": " + error);
            return false;
        }
        entry.replace(entry.size() - kSoundRecipe.size(), kSoundRecipe.size(), ".wav");
    } else {
        item.bytes = std::move(*bytes);
    }
    item.entry = std::move(entry);
    return true;
}

// Assets of the content while it is checked: every reference must name one of them.
class ContentAssets final : public engine::AssetSource {
  public:
    // Keeps a reference, so the map must outlive this object.
    explicit ContentAssets(const std::map<std::string, Item>& items) : items_(items) {}

    std::shared_ptr<engine::Asset> FindAsset(std::string_view path, std::string& problem) override {
        std::string key(path);
        auto item = items_.find(key);
        if (item == items_.end()) {
            problem = fmt::format("no asset '{}' in the content", path);
            return nullptr;
        }
        // Prefabs are in the item map too, so they need a refusal of their own; it comes before
        // the path is marked as used.
        if (engine::IsPrefabPath(path)) {
            problem = fmt::format("'{}' is a prefab; asset fields hold assets", path);
            return nullptr;
        }
        // Marked even when the asset is already loaded. Check loads all the items before the
        // scenes, so marking only fresh loads would miss nearly everything a scene names.
        used_.insert(key);
        if (auto it = loaded_.find(key); it != loaded_.end()) {
            return it->second;
        }
        return engine::LoadReportingProblem(
            path, [&] { return Load(item->second); }, problem);
    }

    // Loads an item as the game will; raises what the loader raises. Null when no loader takes
    // its kind of file.
    std::shared_ptr<engine::Asset> Load(const Item& item) {
        const engine::AssetLoader* loader = engine::AssetLoaders::Find(item.entry);
        if (loader == nullptr) {
            return nullptr;
        }
        std::string source = "file " + Describe(item.from);
        engine::LoadGuard guard(item.entry, source);
        std::shared_ptr<engine::Asset> asset;
        try {
            // Passing *this lets a loader resolve the references inside its asset through
            // FindAsset, which can lead back into Load for another item.
            asset = (*loader)(engine::AssetFile{item.entry, item.bytes, item.meta, source, *this});
        } catch (const engine::ContentError& e) {
            throw e.WithSource(source);
        }
        if (asset) {
            asset->SetAssetPath(item.entry);
            // emplace keeps an object already stored under this path, so FindAsset goes on handing
            // out the same one if the item is loaded again.
            loaded_.emplace(item.entry, asset);
        }
        return asset;
    }

    // Empties the set as it returns it, so each call covers only the paths asked for since the one
    // before.
    std::set<std::string> TakeUsed() { return std::exchange(used_, {}); }

  private:
    const std::map<std::string, Item>& items_;
    std::map<std::string, std::shared_ptr<engine::Asset>> loaded_;
    std::set<std::string> used_;
};

struct Scene {
    fs::path file;
    std::vector<std::byte> bytes;
};

// Good for one call of Go, since Finish moves the report out. The options are held by reference
// and must outlive the run.
class Run {
  public:
    explicit Run(const Options& options) : options_(options) {}

    Report Go() {
        try {
            manifest_ = ReadManifest(options_.manifest);
        } catch (const engine::ContentError& e) {
            report_.errors.push_back(e.what());
            return Finish();
        }
        Collect();
        // A stage goes on past a bad file and gathers its errors, so one run can list many
        // problems. The next stage can then count on its input: Check, for instance, only sees
        // content whose prefab instances were expanded without error.
        if (report_.ok()) {
            ExpandInstances();
        }
        if (report_.ok()) {
            Check();
        }
        if (report_.ok()) {
            Write();
        }
        return Finish();
    }

  private:
    void Add(Item item) {
        // Copied first, because moving the item into the map takes its entry along.
        std::string entry = item.entry;
        auto [it, added] = items_.emplace(entry, std::move(item));
        // Two sources can meet under one path after conversion: icon.svg and icon.png both end up
        // as icon.png. The first one stays in the map and the run fails.
        if (!added) {
            report_.errors.push_back(fmt::format("{} and {} both make the asset '{}'",
                                                 Describe(it->second.from),
                                                 Describe(items_.at(entry).from), entry));
        }
    }

    void Collect() {
        fs::path assetsRoot = options_.content / "Assets";
        std::vector<fs::path> files;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(assetsRoot, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (it->is_regular_file()) {
                files.push_back(it->path());
            }
        }
        // An error while opening or stepping also ends the loop, so only ec tells a complete walk
        // from a broken one.
        if (ec) {
            report_.errors.push_back(Describe(assetsRoot) + ": " + ec.message());
            return;
        }
        // Directory order is unspecified; sorting gives the errors the same order on every
        // machine.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            // Asset paths start below the content folder and use forward slashes on every
            // platform: content/Assets/GameMain/a.png gives "Assets/GameMain/a.png".
            std::string entry = fs::relative(file, options_.content).generic_string();
            AddSource(file, entry);
        }
        // Outside files go through the same path check, conversion and bundle choice as the
        // content's own.
        for (const auto& outside : manifest_.files) {
            AddSource(outside.from, outside.entry);
        }
        for (fs::directory_iterator it(options_.content / "Scenes", ec), end; !ec && it != end;
             it.increment(ec)) {
            if (it->path().extension() == engine::kSceneExtension) {
                std::string error;
                auto bytes = engine::ReadContentFile(it->path(), error);
                if (!bytes) {
                    report_.errors.push_back(Describe(it->path()) + ": " + error);
                    continue;
                }
                scenes_.push_back({it->path(), std::move(*bytes)});
            }
        }
        std::sort(scenes_.begin(), scenes_.end(),
                  [](const Scene& a, const Scene& b) { return a.file < b.file; });
    }

    void AddSource(const fs::path& file, const std::string& entry) {
        if (std::string bad = engine::AssetPathProblem(entry); !bad.empty()) {
            report_.errors.push_back(
                fmt::format("{}: '{}' is not a usable asset path: {}", Describe(file), entry, bad));
            return;
        }
        Item item;
        if (!Convert(file, entry, item, report_.errors)) {
            return;
        }
        // Looked up after conversion, so manifest prefixes are compared with the shipped name,
        // such as ".png" and not ".svg".
        auto bundle = BundleFor(manifest_, item.entry);
        if (!bundle) {
            report_.errors.push_back(
                fmt::format("{}: no bundle takes '{}'; add its folder to the manifest",
                            Describe(file), item.entry));
            return;
        }
        item.bundle = *bundle;
        Add(std::move(item));
    }

    // Replaces every prefab instance in prefabs and scenes by the tree it stands for, so what is
    // checked and shipped is plain object trees.
    void ExpandInstances() {
        // Every prefab is parsed before any is rewritten. The lookup reads these untouched copies,
        // so the result does not depend on the order in which items are expanded below.
        std::map<std::string, json> sources;
        for (const auto& [entry, item] : items_) {
            if (engine::IsPrefabPath(entry)) {
                std::string source = "prefab " + Describe(item.from);
                try {
                    sources.emplace(entry,
                                    engine::ParseContentJson(item.bytes, {source, {}, {}, {}}));
                } catch (const std::exception& e) {
                    report_.errors.push_back(e.what());
                }
            }
        }
        PrefabSource lookup = [&](const std::string& path) -> const json* {
            auto it = sources.find(path);
            return it == sources.end() ? nullptr : &it->second;
        };
        auto expand = [&](std::vector<std::byte>& bytes, const std::string& assetPath,
                          const std::string& source) {
            try {
                json doc = engine::ParseContentJson(bytes, {source, {}, {}, {}});
                // Compares parsed values, not text, so formatting alone never counts as a change.
                // Without this test every prefab and scene would be written out again with new
                // spacing and sorted keys.
                const json before = doc;
                ExpandPrefabInstances(doc, assetPath, source, lookup);
                if (doc == before) {
                    return;  // no instance: the file ships byte for byte
                }
                std::string text = doc.dump(1);
                auto view = std::as_bytes(std::span(text.data(), text.size()));
                // Copies the text into the item's own storage before the local string goes away.
                bytes.assign(view.begin(), view.end());
            } catch (const std::exception& e) {
                report_.errors.push_back(e.what());
            }
        };
        for (auto& [entry, item] : items_) {
            // A prefab that did not parse is absent from sources and already reported; skipping it
            // avoids a second error for the same file.
            if (engine::IsPrefabPath(entry) && sources.contains(entry)) {
                expand(item.bytes, entry, "prefab " + Describe(item.from));
            }
        }
        for (Scene& scene : scenes_) {
            expand(scene.bytes, {}, "scene file " + Describe(scene.file));
        }
    }

    void Check() {
        // Declared first so that it is destroyed last: the assets and the activation hold below
        // must go while the engine still exists.
        std::unique_ptr<engine::Engine> own;
        if (engine::Engine::CurrentOrNull() == nullptr) {
            own = std::make_unique<engine::Engine>();
        }
        RegisterContentTypes();
        engine::Engine& engine = engine::Engine::Current();
        // Scene objects made for the check must not run game code: their activation is held
        // until they are gone again.
        engine::Engine::ActivationScope hold(engine);
        ContentAssets assets(items_);
        for (const auto& [entry, item] : items_) {
            // The try sits inside the loop, so one broken item does not hide the errors of those
            // after it.
            try {
                if (engine::IsPrefabPath(entry)) {
                    engine::GameObject& root = engine::LoadPrefabBytes(
                        item.bytes, "prefab " + Describe(item.from), assets);
                    engine.DestroyImmediate(root);
                } else {
                    // The result is ignored: null means that no loader takes this kind of file,
                    // and such a file passes without a check.
                    assets.Load(item);
                }
            } catch (const std::exception& e) {
                report_.errors.push_back(e.what());
            }
        }
        // Drops the marks left by loading prefabs and assets; from here on only what scenes ask
        // for counts.
        assets.TakeUsed();
        for (const Scene& scene : scenes_) {
            std::string source = "scene file " + Describe(scene.file);
            try {
                auto roots = engine::LoadSceneObjects(
                    engine::ParseContentJson(scene.bytes, {source, {}, {}, {}}), source, assets);
                for (engine::GameObject* root : roots) {
                    engine.DestroyImmediate(*root);
                }
                // Skipped when the scene throws, which leaves its marks for the next one. That
                // cannot reach the output, because the reported error keeps Write from running.
                auto used = assets.TakeUsed();
                sceneAssets_.insert(used.begin(), used.end());
            } catch (const std::exception& e) {
                report_.errors.push_back(e.what());
            }
        }
    }

    void WriteFile(const fs::path& path, std::span<const std::byte> bytes) {
        std::error_code ec;
        // The error code is not looked at: if the folder cannot be made, opening the file fails
        // and the stream test below reports it.
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            report_.errors.push_back("cannot write " + Describe(path));
            return;
        }
        report_.written.push_back(path.string());
    }

    void Write() {
        std::error_code ec;
        fs::create_directories(options_.bundlesOut, ec);
        // Walks the manifest's bundles and not the items, so a bundle that no item belongs to
        // still reaches WriteZip.
        for (const auto& [bundle, prefixes] : manifest_.bundles) {
            std::vector<ZipEntry> entries;
            for (const auto& [entry, item] : items_) {
                if (item.bundle == bundle) {
                    entries.push_back({entry, item.bytes, item.meta});
                }
            }
            fs::path out = options_.bundlesOut / bundle;
            std::string error;
            if (!WriteZip(out, std::move(entries), error)) {
                report_.errors.push_back(error);
                // Bundles already written are not undone here; Finish sees the error and removes
                // them.
                return;
            }
            report_.written.push_back(out.string());
        }
        // Clears both folders first, so a scene or asset that has left the content does not linger
        // from an earlier run.
        fs::remove_all(options_.dataOut / "Scenes", ec);
        fs::remove_all(options_.dataOut / "Assets", ec);
        for (const Scene& scene : scenes_) {
            WriteFile(options_.dataOut / "Scenes" / scene.file.filename(), scene.bytes);
        }
        // The scenes decide what goes here, not the manifest: a bundled asset that a scene names
        // is written here as well, and a loose one that no scene asked for is not written at all.
        for (const auto& entry : sceneAssets_) {
            // at() cannot throw here, since FindAsset marks only paths it found in items_.
            const Item& item = items_.at(entry);
            fs::path out = options_.dataOut / fs::path(entry);
            WriteFile(out, item.bytes);
            if (!item.meta.empty()) {
                auto meta = std::as_bytes(std::span(item.meta.data(), item.meta.size()));
                // The metadata lies beside its asset under the full name plus a suffix: icon.png
                // gets icon.png.meta.
                WriteFile(out.string() + ".meta", meta);
            }
        }
    }

    Report Finish() {
        // Also covers errors raised halfway through Write, so a partial set of outputs does not
        // stay behind.
        if (!report_.ok()) {
            RemoveOutputs();
        }
        return std::move(report_);
    }

    void RemoveOutputs() {
        // Errors are ignored on purpose: after an early failure there may be nothing to remove.
        std::error_code ec;
        for (const auto& [bundle, prefixes] : manifest_.bundles) {
            fs::remove(options_.bundlesOut / bundle, ec);
        }
        fs::remove_all(options_.dataOut / "Scenes", ec);
        fs::remove_all(options_.dataOut / "Assets", ec);
        // The listed files are gone now, so the report must not name them.
        report_.written.clear();
    }

    const Options& options_;
    Manifest manifest_;
    std::map<std::string, Item> items_;
    std::vector<Scene> scenes_;
    std::set<std::string> sceneAssets_;
    Report report_;
};

}  // namespace

Report RunBundler(const Options& options) {
    return Run(options).Go();
}

}  // namespace vantle::bundler
