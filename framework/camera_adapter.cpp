/*
 * Measures how far the screen's aspect ratio lies from 9:16, then enlarges the camera's view and
 * this object's scale by that share.
 */
#include "framework/camera_adapter.h"

#include "engine/core/application.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"

#include <algorithm>

void CameraAdapter::Awake() {
    AdaptToScreen();
}

void CameraAdapter::AdaptToScreen() {
    const float kPortrait = 0.5625f;         // 9:16
    const float kToTablet = 0.1875f;         // 3:4 - 9:16
    const float kToTallPhone = 0.13392857f;  // 9:16 - 9:21
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };

    float a =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    float t = 0.0f;
    float s = 1.0f;
    if (a > kPortrait) {
        t = (a - kPortrait) / kToTablet;
        // At 3:4, t is 1 and s is 1.75: the view grows 12.6 / 9.6 = 1.3125 times in height, and
        // the screen is 4/3 wider.
        s = 1.0f + 0.75f * clamp01(t);
    } else if (a < kPortrait) {
        t = (kPortrait - a) / kToTallPhone;
        // At 9:21, s reaches 1.3125, the same factor as the view height.
        s = 1.0f + 0.3125f * clamp01(t);
    }
    if (engine::Camera* cam = engine::Camera::main()) {
        cam->orthographicSize = 9.6f + 3.0f * clamp01(t);
    }
    transform().SetLocalScale({s, s, 1.0f});
}
