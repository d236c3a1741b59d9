/*
 * Converts points between screen pixels, viewport fractions and world units for an orthographic
 * view. Conversions between pixels and world pass through viewport space, so orthographicSize and
 * aspect are applied in one pair of inverse functions. The screen size is asked for on each call,
 * so nothing here has to be refreshed after a resize. Only the transform's position enters the
 * maths, not its rotation.
 */
#include "engine/core/camera.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

Camera* Camera::main() {
    Engine& engine = Engine::Current();
    // The active scene is searched first, so its camera wins over a persistent one.
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            std::vector<Camera*> cameras;
            root->GetComponentsInChildren(cameras);
            for (Camera* cam : cameras) {
                if (cam->isActiveAndEnabled() && cam->CompareTag("MainCamera")) {
                    return cam;
                }
            }
        }
    }
    return nullptr;
}

float Camera::pixelWidth() const {
    return static_cast<float>(Screen::width());
}
float Camera::pixelHeight() const {
    return static_cast<float>(Screen::height());
}
float Camera::aspect() const {
    float h = pixelHeight();
    // A zero height gives 1 rather than a division by zero.
    return h > 0.0f ? pixelWidth() / h : 1.0f;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Vec3 cam = transform().position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    return {cam.x + (viewport.x - 0.5f) * 2.0f * halfW, cam.y + (viewport.y - 0.5f) * 2.0f * halfH,
            cam.z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 cam = transform().position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    return {(world.x - cam.x) / (2.0f * halfW) + 0.5f, (world.y - cam.y) / (2.0f * halfH) + 0.5f,
            world.z - cam.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

void Camera::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Field(visitor, "orthographic", orthographic);
    Field(visitor, "orthographicSize", orthographicSize);
    Field(visitor, "depth", depth);
    Field(visitor, "backgroundColor", backgroundColor);
}

}  // namespace engine
