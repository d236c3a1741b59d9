#pragma once
// The orthographic camera. It looks along +z; the play field is the plane z = 0, normally 10 units
// in front of it. Viewport coordinates run 0..1 from the bottom left; screen coordinates are
// pixels from the bottom left.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Behaviour {
  public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    // The first active, enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();

    float aspect() const;  // screen width / height
    float pixelWidth() const;
    float pixelHeight() const;

    // `z` of the input is the distance in front of the camera; world z = camera z + distance.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;  // z = distance in front of the camera
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
