#pragma once
// Sets the layer of an object and of all its descendants, inactive ones included.

namespace engine {
class GameObject;
}

namespace GameFramework {

class LayerUtility {
  public:
    // Not re-entrant: one buffer serves every call.
    static void SetLayerRecursively(engine::GameObject& sceneObject, int layer);
};

}  // namespace GameFramework
