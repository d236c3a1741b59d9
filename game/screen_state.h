#pragma once
// Base of the states that keep one screen open while they are current: the screen is opened by
// its template name on entry and closed on exit.

#include "engine/core/object.h"
#include "framework/fsm_state.h"
#include "framework/ui/ui_base.h"

#include <string>
#include <utility>

namespace MyGame {

class ScreenState : public GameFramework::FsmState {
  public:
    void OnEnter() override;
    void OnExit() override;

  protected:
    explicit ScreenState(std::string screen) : m_ScreenName(std::move(screen)) {}

  private:
    const std::string m_ScreenName;
    engine::Ref<GameFramework::UIBase> m_Screen;
};

}  // namespace MyGame
