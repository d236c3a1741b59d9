/*
 * Shared plumbing for drawable interface components; rectTransform gives null when the object's
 * transform is not a RectTransform.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

void Graphic::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Field(visitor, "color", color);
    Field(visitor, "raycastTarget", raycastTarget);
}

}  // namespace engine
