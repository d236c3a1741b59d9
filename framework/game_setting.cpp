/*
 * Sets the target frame rate and turns multi-touch off in Awake; the refresh rate is read once.
 */
#include "framework/game_setting.h"

#include "engine/core/application.h"
#include "engine/core/input.h"

namespace GameFramework {

void GameSetting::Awake() {
    engine::Application::SetTargetFrameRate(engine::Screen::currentResolution().refreshRate);
    engine::Input::SetMultiTouchEnabled(false);
}

}  // namespace GameFramework
