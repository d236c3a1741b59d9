#pragma once
// A pill that grows with its text: on the pill's RectTransform, it keeps the pill m_Padding wider
// than m_Text's one line (the room of an icon and the rounded ends) and never narrower than
// m_MinWidth. The pill grows away from its pivot: a pivot at the left grows it to the right, a
// centred pivot both ways. Put the text on a rectangle stretched over the pill with the padding
// taken off its sides, so that it stays centred in the room left for it.
//
// The width follows the text as drawn at the canvas's scale, and is set before every frame's
// drawing (and pointer tests), whatever changed the text during the frame.

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "framework/ui/before_drawing.h"

#include <string>

namespace GameFramework {

class TextPill : public engine::ScriptBehaviour {
  public:
    engine::Ref<engine::Text> m_Text;
    float m_Padding = 0.0f;   // canvas units
    float m_MinWidth = 0.0f;  // canvas units

    // Sets the pill's width for the text as it reads now.
    void Fit();
    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    BeforeDrawing m_BeforeDrawing;
    std::string m_FittedText;
    float m_FittedSize = 0.0f;
    float m_FittedScale = 0.0f;
};

}  // namespace GameFramework
