#pragma once
// The settings screen (template "UISetting"): opened by the settings button.

#include "framework/ui/ui_base.h"

namespace MyGame {

class UISetting : public GameFramework::UIBase {
  public:
    UISetting() = default;
};

}  // namespace MyGame
