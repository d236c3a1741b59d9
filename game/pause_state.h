#pragma once
// The pause state: the pause screen is open while it is current.

#include "game/screen_state.h"

namespace MyGame {

class PauseState : public ScreenState {
  public:
    PauseState() : ScreenState("UIPause") {}
};

}  // namespace MyGame
