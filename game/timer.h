#pragma once
// The attack countdown: while the status is Attack it hands each frame's scaled time step to the
// game manager, and its own text shows the whole seconds left. Lives for the whole run (on the
// in-game screen's template).

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/game_status.h"

namespace MyGame {

class Timer : public engine::ScriptBehaviour {
  public:
    bool IsRunning() const { return m_Running; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void HandleGameStatusChanged(GameStatus status);
    void HandleGameTimeUpdate(int seconds);

    engine::Ref<engine::Text> m_Label;
    bool m_Running = false;
};

}  // namespace MyGame
