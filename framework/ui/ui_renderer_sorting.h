#pragma once
// Lets world renderers placed inside a screen (a character view under a screen's anchor) draw
// above that screen: every frame, each renderer under this object that is not yet on the sorting
// layer "UI" is moved onto it, at m_SortingOrder plus its own order, so the view keeps its inner
// drawing order. A camera-space screen draws as one block at its canvas's order, so
// m_SortingOrder should lie above that order. Renderers already on "UI" are left as they are.

#include "engine/core/component.h"

namespace GameFramework {

class UIRendererSorting : public engine::ScriptBehaviour {
  public:
    std::int32_t m_SortingOrder = 0;

    // Moves the renderers found now; the per-frame step calls it.
    void Apply();

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Update() override { Apply(); }
};

}  // namespace GameFramework
