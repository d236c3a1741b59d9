#include "screens/level_entrance.h"

#include "framework/fsm_manager.h"
#include "game/game_manager.h"
#include "game/game_state.h"
#include "services/tracking_manager.h"

namespace MyGame {

void LevelEntrance::OnClick() {
    UIButton::OnClick();
    // The state change first: the level has started when "game_start" is built.
    GameFramework::FsmManager::Instance().ChangeState<GameState>();
    TrackingManager::Instance().TrackGameStart("play", GameManager::Instance().LevelId());
}

}  // namespace MyGame
