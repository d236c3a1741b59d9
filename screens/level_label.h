#pragma once
// "Level " and the level id. Placed on an object with a Text; it follows every change from its
// creation on.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace MyGame {

class LevelLabel : public engine::ScriptBehaviour {
  protected:
    void Awake() override;

  private:
    void HandleLevelUpdate(int value);

    engine::Ref<engine::Text> m_LevelText;
};

}  // namespace MyGame
