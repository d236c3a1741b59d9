/*
 * Climbs from the element to its root canvas collecting rect transforms, then works out each
 * rectangle from its parent's on the way back down.
 */
#include "framework/ui/laid_out_rect.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

#include <vector>

namespace GameFramework {

std::optional<engine::Rect> LaidOutRect(const engine::RectTransform& element) {
    std::vector<const engine::RectTransform*> chain;
    const engine::Canvas* root = nullptr;
    for (const engine::Transform* t = &element; t != nullptr; t = t->parent()) {
        const auto* rt = dynamic_cast<const engine::RectTransform*>(t);
        if (rt == nullptr) {
            break;
        }
        chain.push_back(rt);
        if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>();
            canvas != nullptr && canvas->isRootCanvas()) {
            root = canvas;
            break;
        }
    }
    if (root == nullptr) {
        return std::nullopt;
    }
    // Dividing turns pixels into canvas units: a screen 1920 wide at factor 1.5 gives 1280.
    const float factor = root->scaleFactor();
    engine::Rect area{0.0f, 0.0f, static_cast<float>(engine::Screen::width()) / factor,
                      static_cast<float>(engine::Screen::height()) / factor};
    // The chain runs from element to root, so it is walked backwards. The root is skipped because
    // `area` already is its rectangle.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
        area = (*it)->RectFor(area);
    }
    return area;
}

}  // namespace GameFramework
