#pragma once
// The character the player shields. It registers itself as the attackers' target and waits,
// weightless, while the line is drawn; when the attack begins it falls with a push downwards,
// swaps its drawing-time collider for its real one and grows the fright circle ("Detection").
// A touch by an attacker (or the river) starts the fail sequence and shows the Fail pose;
// damage by an obstacle starts it too, takes the character off the target list and destroys it
// with smoke. Tagged "Rescue" at creation.
//
// The templates are the entities "Role" + role id: this component, a RoleCtrl and a 2-D rigid
// body on the root, and two child objects holding the colliders (m_DetectionCollider while the
// line is drawn, m_RealCollider from the attack on).
//
// Trace event: "contact" {what: "fail", by} for a touch that starts the fail sequence (only
// during the attack); "contact" {what: "damage"} comes from the obstacle.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "game/game_status.h"
#include "game/i_damageable.h"
#include "game/role_ctrl.h"

#include <string_view>

namespace MyGame {

class RescueObject : public engine::ScriptBehaviour, public IDamageable {
  public:
    static constexpr const char* kTag = "Rescue";
    static constexpr const char* kDetectionAsset = "Detection";

    // Set in the template.
    engine::Ref<engine::GameObject> m_DetectionCollider;
    engine::Ref<engine::GameObject> m_RealCollider;

    // Weightless at the start pose, the drawing-time collider on and the real one off.
    void Restore();
    void HandleGameStatusChanged(GameStatus status);
    // The fright circle, gravity, one push of the manager's m_FallPower down, the collider swap.
    // Once per level: an attack that goes on after the more-time reward does not fall again.
    // Trace event "fall" {object}.
    void BeginFall();
    // Starts the fail sequence (it acts only during the attack) and shows the Fail pose.
    void OnAttack();
    void OnDamage() override;

    // A touch by `by` that fails the level: the trace event, then OnAttack.
    void OnAttackBy(std::string_view by);

    RoleCtrl* Role() const { return m_Role.Get(); }
    engine::Rigidbody2D* Body() const { return m_Rigidbody.Get(); }

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

  private:
    engine::Ref<RoleCtrl> m_Role;
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::Rigidbody2D> m_Rigidbody;
    engine::Vec3 m_StartPosition;
    float m_StartRotation = 0.0f;  // degrees about z
    int m_Subscription = 0;
    bool m_Damaged = false;  // OnDamage has run; the object goes at the end of the frame
    bool m_Fell = false;     // BeginFall has run
};

}  // namespace MyGame
