/*
 * Opens the "UIPause" screen on entry and keeps its address so that exit closes that same screen.
 */
#include "game/pause_state.h"

#include "framework/ui/ui_manager.h"

namespace MyGame {

void PauseState::OnEnter() {
    FsmState::OnEnter();
    m_UIPause = &GameFramework::UIManager::Instance().Open("UIPause");
}

void PauseState::OnExit() {
    FsmState::OnExit();
    GameFramework::UIManager::Instance().Close(*m_UIPause);
}

}  // namespace MyGame
