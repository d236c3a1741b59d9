#pragma once
// Skips the level for a rewarded advertisement watched to its end: the next level loads in place.

#include "framework/ui/ui_button.h"

namespace MyGame {

class SkipButton : public GameFramework::UIButton {
  public:
    SkipButton() = default;

  protected:
    void OnClick() override;

  private:
    static void HandleSkipLevelReward(bool earned);
};

}  // namespace MyGame
