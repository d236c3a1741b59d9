#pragma once
// The playing state: the in-game screen is open and the play field shown while it is current.
// Entering starts the level of the persisted level id afresh, unless the game manager was told
// to resume; the first entry also makes the line drawer.

#include "game/screen_state.h"

namespace MyGame {

class GameState : public ScreenState {
  public:
    GameState() : ScreenState("UIGame") {}

    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace MyGame
