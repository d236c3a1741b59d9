#pragma once
// The first-game guide: the first level of an installation gets the hint path for free. Must be
// placed in the game scene; nothing asks for its instance.

#include "framework/mono_singleton.h"

namespace MyGame {

class GuideManager : public GameFramework::MonoSingleton<GuideManager> {
  protected:
    void Start() override;

  private:
    void HandleFirstGame();
};

}  // namespace MyGame
