/*
 * Opens UISetting, and hides the play field only while the state machine is in GameState, so
 * elsewhere the game manager is not called.
 */
#include "screens/setting_button.h"

#include "framework/fsm_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/game_manager.h"
#include "game/game_state.h"
#include "screens/ui_setting.h"

namespace MyGame {

void SettingButton::OnClick() {
    UIButton::OnClick();
    GameFramework::UIManager::Instance().Open<UISetting>();
    if (GameFramework::FsmManager::Instance().IsState<GameState>()) {
        GameManager::Instance().HideGame();
    }
}

}  // namespace MyGame
