#pragma once
// Opens the settings screen; during a level it also hides the play field, which pauses it.

#include "framework/ui/ui_button.h"

namespace MyGame {

class SettingButton : public GameFramework::UIButton {
  public:
    SettingButton() = default;

  protected:
    void OnClick() override;
};

}  // namespace MyGame
