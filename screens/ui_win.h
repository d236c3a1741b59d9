#pragma once
// The win screen (template "UIWin"): opened by the win state.

#include "framework/ui/ui_base.h"

namespace MyGame {

class UIWin : public GameFramework::UIBase {
  public:
    UIWin() = default;
};

}  // namespace MyGame
