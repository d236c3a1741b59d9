#pragma once
// The home screen. Everything on it (play, shop, settings, more games, the coin and level labels)
// is placed in its template "UIMain" and carries its own behaviour.

#include "framework/ui/ui_base.h"

namespace MyGame {

class UIMain : public GameFramework::UIBase {
  public:
    UIMain() = default;
};

}  // namespace MyGame
