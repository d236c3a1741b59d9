/*
 * Registers the group component and exposes its switches to field visitors; the switches are
 * applied elsewhere, by Canvas's tree walk and by Button::IsInteractable.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

CanvasGroup::CanvasGroup() {
    ComponentRegistry::EnsureRegistered<CanvasGroup>();
}

void CanvasGroup::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Field(visitor, "alpha", alpha);
    Field(visitor, "blocksRaycasts", blocksRaycasts);
    Field(visitor, "interactable", interactable);
    Field(visitor, "ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
