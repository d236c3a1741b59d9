/*
 * Turns the object a little in each Update and leaves the halo's scale to a tween sequence started
 * once in Awake.
 */
#include "framework/ui/light_rotation.h"

#include "engine/core/time.h"
#include "tween/shortcuts.h"

namespace GameFramework {

void LightRotation::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_Direction", m_Direction);
    engine::Field(visitor, "m_RotateSpeed", m_RotateSpeed);
    engine::Field(visitor, "m_Halo", m_Halo);
}

void LightRotation::Awake() {
    engine::GameObject* halo = m_Halo.Get();
    if (halo == nullptr) {
        return;
    }
    engine::Transform& t = halo->transform();
    // From scale 1 the steps cover 0.2 in 1 s, 0.4 in 2 s and 0.2 in 1 s, a steady 0.2 per second.
    tween::NewSequence()
        .Append(tween::Scale(t, 1.2f, 1.0f).SetEase(tween::Ease::Linear))
        .Append(tween::Scale(t, 0.8f, 2.0f).SetEase(tween::Ease::Linear))
        .Append(tween::Scale(t, 1.0f, 1.0f).SetEase(tween::Ease::Linear))
        .SetLoops(-1);
}

void LightRotation::Update() {
    engine::Transform& t = transform();
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
    // second, direction -1 and a 0.02 s frame give -1.8 degrees.
    float step = m_RotateSpeed * engine::Time::deltaTime() * static_cast<float>(m_Direction);
    t.SetLocalRotationZ(t.localRotationZ() + step);
}

}  // namespace GameFramework
