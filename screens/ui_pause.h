#pragma once
// The pause screen (template "UIPause"): opened by the pause state.

#include "framework/ui/ui_base.h"

namespace MyGame {

class UIPause : public GameFramework::UIBase {
  public:
    UIPause() = default;
};

}  // namespace MyGame
