#pragma once
// The toast: one short message that fades and rises into view, stays, and fades and sinks away
// within 2.1 s; the toast object is inactive the rest of the time. A new message cuts the
// running one short. Trace event: "toast" {text}.

#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tween/tween.h"

#include <string>

namespace GameFramework {

class Popup : public engine::ScriptBehaviour {
  public:
    // Rising in 0 to 0.3 s, shown until 1.8 s, sinking out until 2.1 s, then inactive. The toast
    // object need not be active beforehand.
    void PopUp(const std::string& text);

    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<engine::RectTransform> m_Root;  // the panel that moves
    engine::Ref<engine::Text> m_Content;

  protected:
    void Awake() override;

  private:
    void OnPopupComplete();

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    tween::Sequence m_Sequence;
};

}  // namespace GameFramework
