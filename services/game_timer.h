#pragma once
// Reports play time when the app loses focus: "game_time" with the time since the game started
// and the time since focus was last gained (since the start when it never was).

#include "engine/core/engine.h"

namespace MyGame {

class GameTimer : public engine::ScriptBehaviour {
  protected:
    void OnApplicationFocus(bool hasFocus) override;

  private:
    float m_FocusTime = 0.0f;  // game time at which the app last gained focus
};

}  // namespace MyGame
