#pragma once
// Prefab instances in prefab and scene files: an object written as
//
//   {"prefab": "Assets/LevelEditor/Entities/Nest.prefab", "name": "Nest2",
//    "transform": {"fields": {"localPosition": [2, 5, 0]}},
//    "components": [{"type": "ObstacleSaw", "fields": {"m_RotationSpeed": -120}}],
//    "children": [...]}
//
// stands for a copy of that prefab's tree. The instance's "name", "active", "tag" and "layer"
// replace the prefab root's; its transform fields and its components' fields are laid over the
// prefab's (a component is matched by type, the first of that type; the type must be there);
// its children follow the prefab's own. References inside the copy are rewritten from the
// prefab's root to the instance's place in the file, so they keep naming the same objects.
// Instances may nest; a prefab that holds itself, directly or not, is an error.
//
// The bundler expands every instance before it checks or packs a file, so what ships is a
// plain object tree and the engine never sees the "prefab" member.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace vantle::bundler {

// The prefab file at an asset path, parsed, or null when the content has none.
using PrefabSource = std::function<const nlohmann::json*(const std::string& assetPath)>;

// Expands the instances of the prefab document at `assetPath` (one root object) or, with an
// empty `assetPath`, of a scene document ({"roots": [...]}) in place. Raises
// engine::ContentError naming `source` and the instance's object path.
void ExpandPrefabInstances(nlohmann::json& document, const std::string& assetPath,
                           const std::string& source, const PrefabSource& prefabs);

}  // namespace vantle::bundler
