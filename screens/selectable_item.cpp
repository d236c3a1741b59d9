/*
 * Passes a click on as ChangeSkinView with the index read from the template; the button switches
 * no view itself, which is left to SelectCtrl.
 */
#include "screens/selectable_item.h"

#include "game/game_manager.h"

namespace MyGame {

void SelectableItem::VisitFields(engine::FieldVisitor& visitor) {
    UIButton::VisitFields(visitor);
    engine::Field(visitor, "m_Index", m_Index);
    engine::Field(visitor, "m_ButtonImg", m_ButtonImg);
    engine::Field(visitor, "m_ButtonText", m_ButtonText);
}

void SelectableItem::OnClick() {
    UIButton::OnClick();
    GameManager::Instance().ChangeSkinView(m_Index);
}

}  // namespace MyGame
