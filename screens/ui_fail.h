#pragma once
// The fail screen (template "UIFail"): opened by the fail state.

#include "framework/ui/ui_base.h"

namespace MyGame {

class UIFail : public GameFramework::UIBase {
  public:
    UIFail() = default;
};

}  // namespace MyGame
