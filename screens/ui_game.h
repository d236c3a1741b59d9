#pragma once
// The in-game screen. Everything on it (pause, settings, skip, the hint booster, the level, time
// and coin labels) is placed in its template "UIGame" and carries its own behaviour.

#include "framework/ui/ui_base.h"

namespace MyGame {

class UIGame : public GameFramework::UIBase {
  public:
    UIGame() = default;
};

}  // namespace MyGame
