/*
 * Collects the whole hierarchy with an explicit stack, then sets the layers in a second pass, so
 * the walk is finished before any object changes.
 */
#include "framework/layer_utility.h"

#include "engine/core/game_object.h"

#include <vector>

namespace GameFramework {
namespace {
std::vector<engine::Transform*>& HierarchyBuffer() {
    static std::vector<engine::Transform*> buffer;
    return buffer;
}
}  // namespace

void LayerUtility::SetLayerRecursively(engine::GameObject& sceneObject, int layer) {
    auto& buffer = HierarchyBuffer();
    buffer.clear();
    std::vector<engine::Transform*> stack{&sceneObject.transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        buffer.push_back(t);
        const auto& kids = t->children();
        // Pushed in reverse so that the first child is popped first: children A, B go on as B, A.
        stack.insert(stack.end(), kids.rbegin(), kids.rend());
    }
    for (engine::Transform* t : buffer) {
        t->gameObject().SetLayer(layer);
    }
    // Keeps the capacity for the next call but no pointers to transforms.
    buffer.clear();
}

}  // namespace GameFramework
