/*
 * Turns scene files on disk into live objects, either at once through LoadSceneFile or later
 * through loaders handed to SceneManager. Registration only lists the folder; a file's contents
 * are read when its loader runs, so edits show up on the next load. LoadSceneFile reports failure
 * by throwing, while the registered loaders turn that exception into a log line and an optional
 * callback.
 */
#include "engine/assets/scene_files.h"

#include "engine/assets/asset_path.h"
#include "engine/assets/content_json.h"
#include "engine/assets/file_read.h"
#include "engine/assets/loose_asset_folder.h"
#include "engine/assets/object_tree.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

std::vector<GameObject*> LoadSceneFile(const std::filesystem::path& file, AssetSource& assets) {
    std::string source = "scene file '" + file.string() + "'";
    ContentLocation where{source, {}, {}, {}};
    std::string error;
    auto bytes = ReadContentFile(file, error);
    if (!bytes) {
        throw ContentError(where, error);
    }
    return LoadSceneObjects(ParseContentJson(*bytes, where), source, assets);
}

std::vector<std::string> RegisterSceneFiles(
    const std::filesystem::path& dataFolder,
    std::function<void(const std::string& error)> onFailure) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(dataFolder / "Scenes", ec);
    if (ec) {
        Log::Warning("No scene files: the folder '" + (dataFolder / "Scenes").string() +
                     "' cannot be read: " + ec.message());
        return names;
    }
    // The loaders share this one asset folder, and each captures the pointer by value, which keeps
    // it alive after this function returns.
    auto assets = std::make_shared<LooseAssetFolder>(dataFolder);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : it) {
        if (entry.is_regular_file(ec) && entry.path().extension() == kSceneExtension) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order, so sorting makes the registration order and the
    // returned names repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string name = file.stem().string();
        SceneManager::Register(name, [file, assets, onFailure] {
            try {
                LoadSceneFile(file, *assets);
            } catch (const std::exception& e) {
                Log::Error(e.what());
                if (onFailure) {
                    onFailure(e.what());
                }
            }
        });
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace engine
