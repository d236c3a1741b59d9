/*
 * A renderer's sorting layer doubles as the mark that it has been handled, which lets Apply run
 * each frame and still pick up renderers added later.
 */
#include "framework/ui/ui_renderer_sorting.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"

#include <vector>

namespace GameFramework {

void UIRendererSorting::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_SortingOrder", m_SortingOrder);
}

void UIRendererSorting::Apply() {
    std::vector<engine::Renderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    for (engine::Renderer* renderer : renderers) {
        // With m_SortingOrder 10, an own order of 2 becomes 12 once; without this test the next
        // frame would make it 22.
        if (renderer->sortingLayerName != engine::SortingLayer::kUI) {
            renderer->sortingLayerName = engine::SortingLayer::kUI;
            renderer->sortingOrder += m_SortingOrder;
        }
    }
}

}  // namespace GameFramework
