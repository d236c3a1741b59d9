#pragma once
// An attacker: released by its nest with a push (AddForce), it turns towards the nearest target
// in every physics step, pulls itself towards it and keeps its speed under the cap; a bump into
// anything pushes it back from its heading and along the touched surface. An obstacle destroys
// it (OnDamage), leaving smoke. Its object is tagged "Attacker" at creation. The template is the
// entity "Tooth": this component with a 2-D rigid body and a collider on the same object.
//
// Trace event: "attacker" {what: "destroyed", at: [x, y]} when an obstacle destroys it.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/rigidbody2d.h"
#include "game/i_damageable.h"

namespace MyGame {

class AttackerTooth : public engine::ScriptBehaviour, public IDamageable {
  public:
    static constexpr const char* kTag = "Attacker";
    // Below this speed the push out of the nest is over and the body's drag is released.
    static constexpr float kDragReleaseSpeed = 1.25f;

    // The body's linear drag := drag, then `force` is added to the body (ordinary force mode).
    void AddForce(engine::Vec2 force, float drag);
    void OnDamage() override;

    bool DragReleased() const { return m_DragReleased; }
    engine::Rigidbody2D* Body() const { return m_Rigidbody.Get(); }

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

  private:
    engine::Ref<engine::Rigidbody2D> m_Rigidbody;
    bool m_DragReleased = false;
    bool m_PushPending = false;  // AddForce ran and no physics step has applied it yet
    bool m_Damaged = false;      // OnDamage has run; a second touch in the same step adds nothing
};

}  // namespace MyGame
