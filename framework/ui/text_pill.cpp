/*
 * Fit runs once on enabling and then through m_BeforeDrawing until the pill is disabled. It
 * measures the text only when the string, font size or canvas scale differs from the values of the
 * last fit.
 */
#include "framework/ui/text_pill.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace GameFramework {
namespace {

float CanvasScaleOf(const engine::Component& component) {
    auto* canvas = component.gameObject().GetComponentInParent<engine::Canvas>();
    return canvas != nullptr ? canvas->rootCanvas()->scaleFactor() : 1.0f;
}

}  // namespace

void TextPill::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_Text", m_Text);
    engine::Field(visitor, "m_Padding", m_Padding);
    engine::Field(visitor, "m_MinWidth", m_MinWidth);
}

void TextPill::OnEnable() {
    Fit();
    m_BeforeDrawing.Start([this] { Fit(); });
}

void TextPill::OnDisable() {
    m_BeforeDrawing.Stop();
}

void TextPill::Fit() {
    const engine::Text* text = m_Text.Get();
    auto* pill = dynamic_cast<engine::RectTransform*>(&transform());
    if (text == nullptr || pill == nullptr) {
        return;
    }
    const float scale = CanvasScaleOf(*this);
    // The stored size and scale start at 0, so an empty text with a nonzero font size is still
    // fitted on the first call.
    if (text->text == m_FittedText && text->fontSize == m_FittedSize && scale == m_FittedScale) {
        return;
    }
    m_FittedText = text->text;
    m_FittedSize = text->fontSize;
    m_FittedScale = scale;
    // With a padding of 40 and a minimum of 100, a text 80 wide gives 120, and one 30 wide gives
    // 100 instead of 70.
    const float width = std::max(m_MinWidth, text->PreferredWidth(scale) + m_Padding);
    pill->SetSize({width, pill->size().y});
}

}  // namespace GameFramework
