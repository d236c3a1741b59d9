#include "game/game_state.h"

#include "framework/ui/ui_manager.h"
#include "game/game_manager.h"

namespace MyGame {

void GameState::OnInit() {
    FsmState::OnInit();
    GameManager::Instance().GenerateLineDrawer();
}

void GameState::OnEnter() {
    FsmState::OnEnter();
    m_UIGame = &GameFramework::UIManager::Instance().Open("UIGame");
    GameManager& game = GameManager::Instance();
    if (!game.IsResume()) {
        game.GameStart();
    }
    game.SetIsResume(false);
    game.ShowGame();
}

void GameState::OnExit() {
    FsmState::OnExit();
    GameFramework::UIManager::Instance().Close(*m_UIGame);
    GameManager::Instance().HideGame();
}

}  // namespace MyGame
