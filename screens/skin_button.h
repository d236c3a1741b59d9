#pragma once
// Opens the skin shop.

#include "framework/ui/ui_button.h"

namespace MyGame {

class SkinButton : public GameFramework::UIButton {
  public:
    SkinButton() = default;

  protected:
    void OnClick() override;
};

}  // namespace MyGame
