#include "game/attacker_nest.h"

#include "game/game_manager.h"

namespace MyGame {

void AttackerNest::Awake() {
    GameManager::Instance().RegisterNest(*this);
}

}  // namespace MyGame
