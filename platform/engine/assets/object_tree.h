#pragma once
// Prefab and scene files: JSON object trees.
//
//   {"name": "Home", "active": true, "tag": "Untagged", "layer": 0,
//    "transform": {"type": "Transform", "fields": {"localPosition": [0, 1, 0]}},
//    "components": [{"type": "Marker", "fields": {"target": {"ref": "Line/P0"}}}],
//    "children": [ ...objects... ]}
//
// Every member but "name" may be left out. A scene file holds {"roots": [ ...objects... ]}.
// Object references name a path of child names: in a prefab from its root ("" is the root
// itself), in a scene starting with a root's name. A component reference finds the field's
// component type on that object. Assets are named by asset path; null is none.
//
// Loading builds the whole structure first and fills the fields second, so references may point
// forward. Any problem raises ContentError naming the source, object, component and field, and
// nothing of the tree is left behind.

#include "engine/assets/asset_source.h"
#include "engine/assets/content_error.h"
#include "engine/core/game_object.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine {

// No prefab or scene may hold more objects than this.
inline constexpr std::size_t kMaxObjectsPerFile = 100000;

// Builds an inert template tree (GameObject::CreateTemplate): no lifecycle step runs until it is
// instantiated. `source` names the file in errors ("bundle 'ui', entry '...'").
GameObject& LoadPrefab(const nlohmann::json& document, const std::string& source,
                       AssetSource& assets);
GameObject& LoadPrefabBytes(std::span<const std::byte> bytes, const std::string& source,
                            AssetSource& assets);

// Builds a scene's roots as live objects of the active scene. Their lifecycle steps run once the
// whole scene stands (at the end of the enclosing activation scope, as scene builders have).
std::vector<GameObject*> LoadSceneObjects(const nlohmann::json& document, const std::string& source,
                                          AssetSource& assets);

// The file forms of a tree and of a scene's roots. Component types must be registered; object
// references must stay inside what is written; assets must have asset paths.
nlohmann::json WritePrefab(const GameObject& root);
nlohmann::json WriteScene(const std::vector<GameObject*>& roots);

}  // namespace engine
