/*
 * Adds the two template values that the overrides feed into the base's Show and Hide.
 */
#include "framework/ui/ui_plain_screen.h"

namespace GameFramework {

void UIPlainScreen::VisitFields(engine::FieldVisitor& visitor) {
    UIBase::VisitFields(visitor);
    engine::Field(visitor, "m_MaskAlpha", m_MaskAlpha);
    engine::Field(visitor, "m_ShowAnimation", m_ShowAnimation);
}

}  // namespace GameFramework
