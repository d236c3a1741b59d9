/*
 * Ties a collider's lifetime and settings to the physics world. Enabling adds it to the world,
 * while disabling, destroying or deleting it takes it out. Setters store the value and then call
 * ShapeChanged, which only marks a registered collider dirty and builds nothing itself.
 */
#include "engine/physics/collider2d.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

#include <cmath>
#include <string>

namespace engine {

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() {
    // Covers a collider deleted while the world still knows it. Engine and world may both be gone
    // by now, so each is looked up and tested.
    if (!fixtures_.empty() || registered_) {
        if (Engine* engine = Engine::CurrentOrNull()) {
            if (auto* world = engine->FindService<PhysicsWorld>()) {
                world->RemoveCollider(*this);
            }
        }
    }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The id is only ever set to a Rigidbody2D's, and ids are never reused for another object.
    return static_cast<Rigidbody2D*>(Object::Find(attachedBody_));
}

void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    // The negated comparison catches NaN and the second test infinity. Throwing before the
    // assignment keeps the old friction.
    if (!(friction >= 0.0f) || !std::isfinite(friction)) {
        throw ArgumentOutOfRangeException("friction", std::to_string(friction),
                                          "Friction must be a finite number >= 0.");
    }
    friction_ = friction;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (!registered_) {
        return;  // built from the current values when it is next enabled
    }
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* world = engine->FindService<PhysicsWorld>()) {
            world->MarkDirty(*this);
        }
    }
}

void Collider2D::OnEnable() {
    // Unlike the removal paths, this needs a current engine.
    Engine::Current().Service<PhysicsWorld>().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (auto* world = Engine::Current().FindService<PhysicsWorld>()) {
        world->RemoveCollider(*this);
    }
}

void Collider2D::OnDestroy() {
    // Skips a collider that is no longer registered, so it is not removed twice.
    if (registered_) {
        OnDisable();
    }
}

void Collider2D::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Field(visitor, "isTrigger", isTrigger_);
    Field(visitor, "offset", offset_);
    Field(visitor, "friction", friction_);
}

}  // namespace engine
