/*
 * Opens the "UIWin" screen on entry and keeps a reference so that exit closes that same screen.
 */
#include "game/win_state.h"

#include "framework/ui/ui_manager.h"

namespace MyGame {

void WinState::OnEnter() {
    FsmState::OnEnter();
    m_UIWin = &GameFramework::UIManager::Instance().Open("UIWin");
}

void WinState::OnExit() {
    FsmState::OnExit();
    GameFramework::UIManager::Instance().Close(*m_UIWin);
}

}  // namespace MyGame
