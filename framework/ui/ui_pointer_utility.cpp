/*
 * Casts at the mouse position through the current EventSystem and reports whether anything was
 * hit.
 */
#include "framework/ui/ui_pointer_utility.h"

#include "engine/core/input.h"

namespace GameFramework {

std::vector<engine::RaycastResult> UIPointerUtility::s_RaycastResults;

bool UIPointerUtility::IsPointerOverUI() {
    engine::EventSystem* current = engine::EventSystem::current();
    if (current == nullptr) {
        throw engine::NullReferenceException("UIPointerUtility needs an EventSystem in the scene.");
    }
    engine::PointerEventData pointer;
    engine::Vec3 mouse = engine::Input::mousePosition();
    pointer.position = {mouse.x, mouse.y};
    // The answer is whether the list is empty, so hits of the previous call must go first;
    // clearing keeps the vector's capacity for reuse.
    s_RaycastResults.clear();
    current->RaycastAll(pointer.position, s_RaycastResults);
    return !s_RaycastResults.empty();
}

}  // namespace GameFramework
