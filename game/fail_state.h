#pragma once
// The fail state: the fail screen is open while it is current.

#include "game/screen_state.h"

namespace MyGame {

class FailState : public ScreenState {
  public:
    FailState() : ScreenState("UIFail") {}
};

}  // namespace MyGame
