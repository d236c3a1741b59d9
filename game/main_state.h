#pragma once
// The home state: the home screen is open while it is current.

#include "game/screen_state.h"

namespace MyGame {

class MainState : public ScreenState {
  public:
    MainState() : ScreenState("UIMain") {}
};

}  // namespace MyGame
