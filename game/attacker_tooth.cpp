/*
 * Steers one attacker through physics forces. The nest's AddForce launches it under drag;
 * FixedUpdate lifts that drag once the launch has slowed, and meanwhile turns, pulls and
 * speed-limits the body in every step that has a target. Collisions add a rebound based on the
 * heading FixedUpdate set, and OnDamage ends its life once.
 */
#include "game/attacker_tooth.h"

#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/core/transform.h"
#include "engine/physics/collision2d.h"
#include "game/game_manager.h"

#include <cmath>
#include <limits>

namespace MyGame {

void AttackerTooth::Awake() {
    gameObject().SetTag(kTag);
    m_Rigidbody = GetComponent<engine::Rigidbody2D>();
}

// Uses the body found in Awake without a null check, so it needs a rigid body on the object and
// Awake to have run.
void AttackerTooth::AddForce(engine::Vec2 force, float drag) {
    m_Rigidbody->SetDrag(drag);
    m_Rigidbody->AddForce(force);
    m_PushPending = true;
}

void AttackerTooth::FixedUpdate() {
    engine::Rigidbody2D* body = m_Rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    if (m_PushPending) {
        // The push moves the body in the step that follows this call; until then its speed
        // says nothing about the push having died down.
        m_PushPending = false;
    } else if (!m_DragReleased && body->speed() < kDragReleaseSpeed) {
        m_DragReleased = true;
        body->SetDrag(0.0f);
    }
    GameManager& manager = GameManager::Instance();
    if (!manager.HasTarget()) {
        return;
    }
    engine::Vec3 p = transform().position();
    engine::Vec3 t = manager.GetTargetNearby(p);
    engine::Vec2 d{t.x - p.x, t.y - p.y};
    // At exactly the target's position there is no direction, so the old rotation is kept.
    // Otherwise the object's right axis points at the target: one straight below gives -90
    // degrees.
    if (d.SqrMagnitude() > 0.0f) {
        transform().SetRotationZ(std::atan2(d.y, d.x) * engine::mathf::kRad2Deg);
    }
    body->AddForce(d.Normalized() * manager.AttackMoveRate());
    engine::Vec2 v = body->velocity();
    float cap = manager.AttackMoveSpeed();
    if (v.SqrMagnitude() > cap * cap) {
        // Rescales the velocity to the cap without changing its direction: (3, 4) with a cap of
        // 2.5 becomes (1.5, 2).
        body->SetVelocity(v / v.Magnitude() * cap);
    }
}

void AttackerTooth::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::Rigidbody2D* body = m_Rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    engine::Vec2 n = collision.contactCount() > 0 ? collision.GetContact(0).normal : engine::Vec2{};
    // The right axis is the heading, so b points straight backwards.
    engine::Vec2 b = transform().right() * -1.0f;
    float nn = engine::Vec2::Dot(n, n);
    // Removes from b its part along the normal, leaving the part along the surface. With b =
    // (-0.6, 0.8) and n = (0, 1) the slide is (-0.6, 0). Without a contact n is zero, and b is
    // used whole to avoid dividing by zero.
    engine::Vec2 slide =
        nn < std::numeric_limits<float>::min() ? b : b - n * (engine::Vec2::Dot(b, n) / nn);
    float s = body->speed();
    // The slide is scaled by the tuned tangent power, while the backward push grows with the
    // current speed.
    body->AddForce(slide * GameManager::Instance().TangentPower() + b * s);
}

void AttackerTooth::OnDamage() {
    if (m_Damaged) {
        return;
    }
    m_Damaged = true;
    engine::Vec3 at = transform().position();
    // Out of every contact at once: a destroyed attacker must not touch the character in a
    // later physics step of the same frame.
    if (engine::Rigidbody2D* body = m_Rigidbody.Get()) {
        body->SetSimulated(false);
    }
    GameManager::Instance().GenerateDamageSmoke(at);
    engine::Trace::Emit("attacker", {{"what", "destroyed"}, {"at", {at.x, at.y}}});
    engine::Destroy(gameObject());
}

}  // namespace MyGame
