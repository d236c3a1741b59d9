/*
 * Turns a result screen's object, effects and character view on when it is entered, and the
 * effects and object off when it closes.
 */
#include "screens/result_screen.h"

#include "screens/role_view_anchor.h"
#include "screens/screen_effects.h"

namespace MyGame {

void ResultScreen::VisitFields(engine::FieldVisitor& visitor) {
    UIBase::VisitFields(visitor);
    engine::Field(visitor, "m_RolePoint", m_RolePoint);
    engine::Field(visitor, "m_Light", m_Light);
}

// The object comes on before its effects, and OnClose undoes the two in reverse order.
void ResultScreen::OnEnter() {
    UIBase::OnEnter();
    gameObject().SetActive(true);
    SetEffects(true);
    ShowRoleView(*m_RolePoint, m_Pose);
}

void ResultScreen::OnClose() {
    UIBase::OnClose();
    SetEffects(false);
    gameObject().SetActive(false);
}

void ResultScreen::SetEffects(bool active) {
    SetEffectsActive(*m_Canvas, {m_Light.Get(), SecondEffect()}, active);
}

}  // namespace MyGame
