#pragma once
// The skin shop (template "UISkin"): opened by the skin button.

#include "framework/ui/ui_base.h"

namespace MyGame {

class UISkin : public GameFramework::UIBase {
  public:
    UISkin() = default;
};

}  // namespace MyGame
