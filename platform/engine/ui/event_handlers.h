#pragma once
// Pointer events of the interface layer. A behaviour receives them by implementing one of these
// interfaces; the event system sends each event to the first object, from the hit object up
// through its parents, that has a handler for it, and there to every enabled handler.

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

struct PointerEventData {
    Vec2 position;                 // screen pixels, bottom left origin
    Vec2 pressPosition;            // where the press began
    Ref<GameObject> pointerPress;  // the object that took the press, if any
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A click: press and release on the same object.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
