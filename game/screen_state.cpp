/*
 * Opens the state's screen on entry and keeps a reference for exit to close, so OnEnter must have
 * run before OnExit.
 */
#include "game/screen_state.h"

#include "framework/ui/ui_manager.h"

namespace MyGame {

void ScreenState::OnEnter() {
    FsmState::OnEnter();
    m_Screen = &GameFramework::UIManager::Instance().Open(m_ScreenName);
}

void ScreenState::OnExit() {
    FsmState::OnExit();
    GameFramework::UIManager::Instance().Close(*m_Screen);
}

}  // namespace MyGame
