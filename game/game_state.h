#pragma once
// The playing state: the in-game screen is open and the play field shown while it is current.
// Entering starts the level of the persisted level id afresh, unless the game manager was told
// to resume; the first entry also makes the line drawer.

#include "engine/core/object.h"
#include "framework/fsm_state.h"
#include "framework/ui/ui_base.h"

namespace MyGame {

class GameState : public GameFramework::FsmState {
  public:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;

  private:
    engine::Ref<GameFramework::UIBase> m_UIGame;
};

}  // namespace MyGame
