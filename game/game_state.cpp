/*
 * Starts a new level on entry unless the resume flag is set, and hides the play field on exit. The
 * flag serves one entry only and is then cleared.
 */
#include "game/game_state.h"

#include "game/game_manager.h"

namespace MyGame {

void GameState::OnInit() {
    FsmState::OnInit();
    GameManager::Instance().GenerateLineDrawer();
}

void GameState::OnEnter() {
    ScreenState::OnEnter();
    GameManager& game = GameManager::Instance();
    if (!game.IsResume()) {
        game.GameStart();
    }
    game.SetIsResume(false);
    game.ShowGame();
}

void GameState::OnExit() {
    ScreenState::OnExit();
    GameManager::Instance().HideGame();
}

}  // namespace MyGame
