#pragma once
// The win state: the win screen is open while it is current.

#include "game/screen_state.h"

namespace MyGame {

class WinState : public ScreenState {
  public:
    WinState() : ScreenState("UIWin") {}
};

}  // namespace MyGame
