#pragma once
// The play button: starts the level of the saved level id.

#include "framework/ui/ui_button.h"

namespace MyGame {

class LevelEntrance : public GameFramework::UIButton {
  public:
    LevelEntrance() = default;

  protected:
    void OnClick() override;
};

}  // namespace MyGame
