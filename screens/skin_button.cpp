/*
 * Opens UISkin through the UI manager after the base button's own click handling.
 */
#include "screens/skin_button.h"

#include "framework/ui/ui_manager.h"
#include "screens/ui_skin.h"

namespace MyGame {

void SkinButton::OnClick() {
    UIButton::OnClick();
    GameFramework::UIManager::Instance().Open<UISkin>();
}

}  // namespace MyGame
