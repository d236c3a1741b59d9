/*
 * Adds a steady turn to ObstacleObject, whose tagging and damage it inherits unchanged.
 */
#include "game/obstacle_saw.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace MyGame {

void ObstacleSaw::VisitFields(engine::FieldVisitor& visitor) {
    ObstacleObject::VisitFields(visitor);
    engine::Field(visitor, "m_RotationSpeed", m_RotationSpeed);
}

void ObstacleSaw::Update() {
    engine::Transform& t = transform();
    // Scaling by the frame time keeps the speed independent of frame rate: 90 degrees per second
    // over 0.02 s adds 1.8 degrees.
    t.SetLocalRotationZ(t.localRotationZ() + m_RotationSpeed * engine::Time::deltaTime());
}

}  // namespace MyGame
