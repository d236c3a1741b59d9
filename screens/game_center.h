#pragma once
// The more-games button: opens the more-games address (a configuration value) in the browser.

#include "framework/ui/ui_button.h"

namespace MyGame {

class GameCenter : public GameFramework::UIButton {
  public:
    GameCenter() = default;

  protected:
    void OnClick() override;
};

}  // namespace MyGame
