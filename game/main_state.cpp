/*
 * Opens the "UIMain" screen on entry and keeps its address so that exit closes that same screen.
 */
#include "game/main_state.h"

#include "framework/ui/ui_manager.h"

namespace MyGame {

void MainState::OnEnter() {
    FsmState::OnEnter();
    m_UIMain = &GameFramework::UIManager::Instance().Open("UIMain");
}

void MainState::OnExit() {
    FsmState::OnExit();
    GameFramework::UIManager::Instance().Close(*m_UIMain);
}

}  // namespace MyGame
