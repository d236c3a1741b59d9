#pragma once
// At creation: the frame rate follows the display's refresh rate and only one pointer counts.

#include "engine/core/component.h"

namespace GameFramework {

class GameSetting : public engine::ScriptBehaviour {
  protected:
    void Awake() override;
};

}  // namespace GameFramework
