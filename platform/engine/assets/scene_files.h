#pragma once
// Scenes as files: <data folder>/Scenes/<Name>.scene (object_tree.h describes the format), with
// the loose assets they name under the same data folder (loose_asset_folder.h).

#include "engine/assets/asset_source.h"
#include "engine/core/game_object.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Reads a scene file and builds its roots as live objects of the active scene. Raises
// ContentError naming the file, object, component and field; nothing is left on error.
std::vector<GameObject*> LoadSceneFile(const std::filesystem::path& file, AssetSource& assets);

// Registers every Scenes/<Name>.scene under `dataFolder` with SceneManager as the scene <Name>.
// Each load reads the file afresh; a file that fails to load logs why, leaves the scene empty and
// passes the message to `onFailure` when one is given. Returns the names registered, sorted.
std::vector<std::string> RegisterSceneFiles(
    const std::filesystem::path& dataFolder,
    std::function<void(const std::string& error)> onFailure = {});

}  // namespace engine
