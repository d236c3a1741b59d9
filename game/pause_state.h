#pragma once
// The pause state: the pause screen is open while it is current.

#include "engine/core/object.h"
#include "framework/fsm_state.h"
#include "framework/ui/ui_base.h"

namespace MyGame {

class PauseState : public GameFramework::FsmState {
  public:
    void OnEnter() override;
    void OnExit() override;

  private:
    engine::Ref<GameFramework::UIBase> m_UIPause;
};

}  // namespace MyGame
