/*
 * Fits the main camera's view to the screen's shape and then places the four walls from that
 * camera's viewport corners. The order matters: the wall positions are read through the camera
 * after its size is set.
 */
#include "game/game_boundary.h"

#include "engine/core/application.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"

#include <algorithm>

namespace MyGame {

float GameBoundary::ViewSizeFor(int width, int height) {
    const float kPortrait = 0.5625f;         // 9:16
    const float kToNarrowest = 0.13392857f;  // 9:16 - 3:7
    float a = static_cast<float>(width) / static_cast<float>(height);
    // The clamp to 1 below holds the size at 12.6 for very tall screens. Example: 1080 x 2160
    // gives a = 0.5, t = 0.0625 / 0.1339 = 0.467 and a size of 11.0.
    float t = a < kPortrait ? (kPortrait - a) / kToNarrowest : 0.0f;
    return 9.6f + 3.0f * std::min(t, 1.0f);
}

void GameBoundary::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_Top", m_Top);
    engine::Field(visitor, "m_Left", m_Left);
    engine::Field(visitor, "m_Right", m_Right);
    engine::Field(visitor, "m_Bottom", m_Bottom);
}

void GameBoundary::Awake() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Log::Warning("GameBoundary: no main camera; the walls stay where they are.");
        return;
    }
    camera->orthographicSize = ViewSizeFor(engine::Screen::width(), engine::Screen::height());
    auto place = [camera](const engine::Ref<engine::GameObject>& wall, engine::Vec3 viewport,
                          engine::Vec3 outwards) {
        // A wall that is not set is skipped, and the others are still placed.
        if (engine::GameObject* go = wall.Get()) {
            go->transform().SetPosition(camera->ViewportToWorldPoint(viewport) + outwards);
        }
    };
    place(m_Top, {0.5f, 1.0f, 10.0f}, {0.0f, 0.5f, 0.0f});
    place(m_Left, {0.0f, 0.5f, 10.0f}, {-0.5f, 0.0f, 0.0f});
    place(m_Right, {1.0f, 0.5f, 10.0f}, {0.5f, 0.0f, 0.0f});
    place(m_Bottom, {0.5f, 0.0f, 10.0f}, {0.0f, -3.0f, 0.0f});
}

}  // namespace MyGame
