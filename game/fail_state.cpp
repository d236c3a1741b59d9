/*
 * Opens the fail screen on entry and keeps a pointer to it, so that exit closes that same screen.
 */
#include "game/fail_state.h"

#include "framework/ui/ui_manager.h"

namespace MyGame {

void FailState::OnEnter() {
    FsmState::OnEnter();
    m_UIFail = &GameFramework::UIManager::Instance().Open("UIFail");
}

void FailState::OnExit() {
    FsmState::OnExit();
    GameFramework::UIManager::Instance().Close(*m_UIFail);
}

}  // namespace MyGame
