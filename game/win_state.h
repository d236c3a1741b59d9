#pragma once
// The win state: the win screen is open while it is current.

#include "engine/core/object.h"
#include "framework/fsm_state.h"
#include "framework/ui/ui_base.h"

namespace MyGame {

class WinState : public GameFramework::FsmState {
  public:
    void OnEnter() override;
    void OnExit() override;

  private:
    engine::Ref<GameFramework::UIBase> m_UIWin;
};

}  // namespace MyGame
