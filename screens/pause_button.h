#pragma once
// Pauses the level: the pause screen opens over the hidden play field.

#include "framework/ui/ui_button.h"

namespace MyGame {

class PauseButton : public GameFramework::UIButton {
  public:
    PauseButton() = default;

  protected:
    void OnClick() override;
};

}  // namespace MyGame
