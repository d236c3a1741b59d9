#pragma once
// Shared transparency and input switches for a subtree of the interface. Alpha multiplies down
// through nested groups; a group that does not block raycasts makes its whole subtree invisible
// to pointer hits (presses go through to what lies beneath); a group that is not interactable
// disables the buttons inside it.

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Behaviour {
  public:
    CanvasGroup();

    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool ignoreParentGroups = false;  // groups above this one have no say inside it

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
