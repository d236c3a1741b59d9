#pragma once
// Base of the boosters: a button that does nothing but sound while a booster's effect shows.

#include "framework/ui/ui_button.h"

namespace MyGame {

class BoosterBase : public GameFramework::UIButton {
  protected:
    BoosterBase() = default;

    // The click sound; then OnUse unless a booster is in use.
    void OnClick() override;
    virtual void OnUse() {}
};

}  // namespace MyGame
