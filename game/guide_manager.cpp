/*
 * Listens for PlayerData's first-game event from Start on and answers it by asking the game
 * manager for a hint.
 */
#include "game/guide_manager.h"

#include "game/game_manager.h"
#include "game/player_data.h"

namespace MyGame {

void GuideManager::Start() {
    PlayerData::OnFirstGame.Add(*this, [this] { HandleFirstGame(); });
}

void GuideManager::HandleFirstGame() {
    GameManager::Instance().Hint();
}

}  // namespace MyGame
