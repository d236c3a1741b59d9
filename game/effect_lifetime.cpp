/*
 * Adds up frame time and destroys the object once its age reaches the lifetime; a lifetime of zero
 * ends it at the first Update.
 */
#include "game/effect_lifetime.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace MyGame {

void EffectLifetime::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_Lifetime", m_Lifetime);
}

void EffectLifetime::Update() {
    m_Age += engine::Time::deltaTime();
    if (m_Age >= m_Lifetime) {
        engine::Destroy(gameObject());
    }
}

}  // namespace MyGame
