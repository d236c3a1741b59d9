#pragma once
// Fits the main camera's view and the scale of its own object to the screen's aspect ratio, once,
// at creation. The game is laid out for 9:16; narrower and wider screens see more.

#include "engine/core/component.h"

class CameraAdapter : public engine::ScriptBehaviour {
  protected:
    void Awake() override;

  private:
    void AdaptToScreen();
};
