#pragma once
// The whole seconds left in the attack. Placed on an object with a Text; it follows every change
// from its creation on.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace MyGame {

class TimeLabel : public engine::ScriptBehaviour {
  protected:
    void Awake() override;

  private:
    void HandleGameTimeUpdate(int value);

    engine::Ref<engine::Text> m_TimeText;
};

}  // namespace MyGame
