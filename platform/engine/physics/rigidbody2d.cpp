/*
 * Keeps a body's settings as plain members and mirrors them to a Box2D body once there is one.
 * Setters store first and then push the change, so nothing set before that body is made gets lost.
 * Velocity and pose are read from the Box2D body while it exists, otherwise from the stored
 * members or the transform. Enabling registers with the physics world, disabling unregisters, and
 * destroying gives the Box2D body up.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {
namespace {

// Looks the world up without making one, so teardown does nothing when the engine or its physics
// is already gone.
PhysicsWorld* ExistingWorld() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? engine->FindService<PhysicsWorld>() : nullptr;
}

void CheckNotNegative(float value, const char* name) {
    // Written as a negated >= so that NaN, which fails every comparison, is refused as well;
    // isfinite catches infinity.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw ArgumentOutOfRangeException(name, std::to_string(value),
                                          "The value must be finite and not negative.");
    }
}

}  // namespace

Rigidbody2D::Rigidbody2D() {
    ComponentRegistry::EnsureRegistered<Rigidbody2D>();
}
Rigidbody2D::~Rigidbody2D() {
    // Normally gone with OnDestroy; a body made for a component that never woke is freed here.
    if (body_ != nullptr) {
        if (PhysicsWorld* world = ExistingWorld()) {
            world->DestroyBody(*this);
        }
    }
}

void Rigidbody2D::OnEnable() {
    Engine::Current().Service<PhysicsWorld>().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* world = ExistingWorld()) {
        world->RemoveBody(*this);
    }
}

void Rigidbody2D::OnDestroy() {
    if (PhysicsWorld* world = ExistingWorld()) {
        world->DestroyBody(*this);
    }
}

void Rigidbody2D::ApplyToWorld() {
    if (body_ == nullptr) {
        return;  // read when the body is made
    }
    if (PhysicsWorld* world = ExistingWorld()) {
        world->ApplySettings(*this);
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    ApplyToWorld();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    ApplyToWorld();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    ApplyToWorld();
}

void Rigidbody2D::SetDrag(float drag) {
    // Checked before the store, so a refused value leaves the old setting in force.
    CheckNotNegative(drag, "drag");
    drag_ = drag;
    ApplyToWorld();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    CheckNotNegative(drag, "angularDrag");
    angularDrag_ = drag;
    ApplyToWorld();
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        throw ArgumentOutOfRangeException("mass", std::to_string(mass),
                                          "A body's mass must be finite and above 0.");
    }
    mass_ = mass;
    ApplyToWorld();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    ApplyToWorld();
}

Vec2 Rigidbody2D::velocity() const {
    if (body_ == nullptr) {
        return velocity_;
    }
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_ != nullptr) {
        body_->SetLinearVelocity({velocity.x, velocity.y});
    }
}

float Rigidbody2D::angularVelocity() const {
    // Box2D works in radians and this class in degrees; the stored member is already in degrees.
    return body_ != nullptr ? body_->GetAngularVelocity() * mathf::kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_ != nullptr) {
        body_->SetAngularVelocity(degreesPerSecond * mathf::kDeg2Rad);
    }
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic) {
        return;
    }
    // Without a Box2D body an impulse can act at once on the stored velocity: 6 on a mass of 2
    // adds 3 m/s. A force needs the length of a step, so it is only summed up here.
    if (body_ == nullptr) {
        if (mode == ForceMode2D::Force) {
            pendingForce_ += force;
        } else {
            velocity_ += force / mass_;
        }
        return;
    }
    // The `true` wakes a sleeping body; Box2D would otherwise ignore the push.
    if (mode == ForceMode2D::Force) {
        body_->ApplyForceToCenter({force.x, force.y}, true);
    } else {
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    }
}

Vec2 Rigidbody2D::position() const {
    if (body_ == nullptr) {
        return transform().position().xy();
    }
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return body_ != nullptr ? body_->GetAngle() * mathf::kRad2Deg : transform().rotationZ();
}

// Only settings are visited; velocities and the pending force are running state and stay out.
void Rigidbody2D::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Field(visitor, "bodyType", bodyType_);
    Field(visitor, "simulated", simulated_);
    Field(visitor, "mass", mass_);
    Field(visitor, "drag", drag_);
    Field(visitor, "angularDrag", angularDrag_);
    Field(visitor, "gravityScale", gravityScale_);
    Field(visitor, "freezeRotation", freezeRotation_);
}

}  // namespace engine
