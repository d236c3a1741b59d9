#pragma once
// The character's fright circle, made when the attack begins (the component asset "Detection":
// an overlap-only circle with this component). The first attacker to enter it during the attack
// shows the Frightened pose; later ones, and any outside the attack, change nothing (the circle
// stays armed until the first one that counts).

#include "engine/core/component.h"
#include "engine/physics/circle_collider2d.h"

namespace MyGame {

class RoleCtrl;

class DistanceDetection : public engine::ScriptBehaviour {
  public:
    void SetRole(RoleCtrl& role);
    bool Triggered() const { return m_Triggered; }
    // Armed again: the next attacker in the circle frightens the character once more (the attack
    // goes on after the more-time reward).
    void Rearm() { m_Triggered = false; }

  protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    engine::Ref<RoleCtrl> m_Role;
    engine::Ref<engine::CircleCollider2D> m_Collider;
    bool m_Triggered = false;
};

}  // namespace MyGame
