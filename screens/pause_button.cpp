/*
 * Switches the state machine to PauseState after the base button's own click handling.
 */
#include "screens/pause_button.h"

#include "framework/fsm_manager.h"
#include "game/pause_state.h"

namespace MyGame {

void PauseButton::OnClick() {
    UIButton::OnClick();
    GameFramework::FsmManager::Instance().ChangeState<PauseState>();
}

}  // namespace MyGame
