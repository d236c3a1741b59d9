/*
 * Takes the rescued character from waiting to falling to a result, driven mainly by the manager's
 * status events. Awake caches the components and the start pose; Start then subscribes, registers
 * the target and calls Restore, which relies on that pose. The Attack status leads to BeginFall, a
 * collision leads through OnAttackBy to OnAttack, and OnDamage ends in the object's destruction.
 * m_Fell and m_Damaged make the fall and the damage one-time steps.
 */
#include "game/rescue_object.h"

#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/physics/collision2d.h"
#include "game/distance_detection.h"
#include "game/game_manager.h"
#include "game/resources_manager.h"
#include "game/role_ctrl.h"

#include <fmt/format.h>

namespace MyGame {

void RescueObject::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_DetectionCollider", m_DetectionCollider);
    engine::Field(visitor, "m_RealCollider", m_RealCollider);
}

void RescueObject::Awake() {
    m_Role = GetComponent<RoleCtrl>();
    m_Rigidbody = GetComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = m_Rigidbody.Get()) {
        body->SetSimulated(true);
    }
    m_Transform = &transform();
    // Restore returns the character to this pose, so it has to be recorded before Start runs.
    m_StartPosition = transform().position();
    m_StartRotation = transform().rotationZ();
    gameObject().SetTag(kTag);
    if (RoleCtrl* role = m_Role.Get()) {
        role->SetRoleStatus(RoleStatus::Idle);
    }
}

void RescueObject::Start() {
    GameManager& manager = GameManager::Instance();
    // The id is kept so that the Destroy status can remove this handler.
    m_Subscription = manager.OnGameStatusChanged.Add(
        *this, [this](GameStatus status) { HandleGameStatusChanged(status); });
    manager.AddTarget(gameObject());
    Restore();
}

// Leaves m_Fell as it is, so a call after the fall puts the body back but does not let it fall
// again.
void RescueObject::Restore() {
    if (engine::Rigidbody2D* body = m_Rigidbody.Get()) {
        body->SetGravityScale(0.0f);
    }
    transform().SetPositionAndRotation(m_StartPosition, m_StartRotation);
    if (engine::GameObject* detection = m_DetectionCollider.Get()) {
        detection->SetActive(true);
    }
    if (engine::GameObject* real = m_RealCollider.Get()) {
        real->SetActive(false);
    }
}

void RescueObject::HandleGameStatusChanged(GameStatus status) {
    switch (status) {
        case GameStatus::Destroy:
            GameManager::Instance().OnGameStatusChanged.Remove(m_Subscription);
            break;
        case GameStatus::Win:
            if (RoleCtrl* role = m_Role.Get()) {
                role->SetRoleStatus(RoleStatus::Win);
            }
            break;
        case GameStatus::Attack:
            BeginFall();
            break;
        default:
            break;
    }
}

void RescueObject::BeginFall() {
    if (m_Fell) {
        return;
    }
    // Set before the prefab lookup: if that throws, a later Attack status returns early and does
    // not retry.
    m_Fell = true;
    engine::Trace::Emit("fall", {{"object", gameObject().name()}});
    engine::GameObject* prefab = ResourcesManager::Instance().GetComponentObject(kDetectionAsset);
    // Checked before gravity and the colliders are touched, so a missing prefab leaves the
    // character hanging as it was.
    if (prefab == nullptr) {
        throw engine::NullReferenceException(
            fmt::format("No component named '{}' in the component bundle.", kDetectionAsset));
    }
    engine::GameObject& detection = engine::Instantiate(*prefab, &transform(), false);
    if (auto* fright = detection.GetComponent<DistanceDetection>(); fright && m_Role) {
        fright->SetRole(*m_Role);
    }
    if (engine::Rigidbody2D* body = m_Rigidbody.Get()) {
        body->SetGravityScale(1.0f);
        // The direction has length 1, so FallPower is the size of the push: 50 gives a force of
        // (0, -50).
        body->AddForce(engine::Vec2{0.0f, -1.0f} * GameManager::Instance().FallPower());
    }
    // The old collider goes off before the new one comes on, so the swap does not have both active
    // at once.
    if (engine::GameObject* drawingShape = m_DetectionCollider.Get()) {
        drawingShape->SetActive(false);
    }
    if (engine::GameObject* real = m_RealCollider.Get()) {
        real->SetActive(true);
    }
}

void RescueObject::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other != nullptr && other->CompareTag("Attacker")) {
        OnAttackBy(other->name());
    }
}

void RescueObject::OnAttackBy(std::string_view by) {
    // Read before OnAttack, since GameFail may move the status on. A touch outside the attack
    // leaves no trace event.
    if (GameManager::Instance().GetGameStatus() == GameStatus::Attack) {
        engine::Trace::Emit("contact", {{"what", "fail"}, {"by", by}});
    }
    OnAttack();
}

void RescueObject::OnAttack() {
    GameManager::Instance().GameFail();
    if (RoleCtrl* role = m_Role.Get()) {
        role->SetRoleStatus(RoleStatus::Fail);
    }
}

void RescueObject::OnDamage() {
    // The object lives until the end of the frame, so another hit can still arrive; without this
    // guard it would make smoke and remove the target a second time.
    if (m_Damaged) {
        return;
    }
    m_Damaged = true;
    GameManager& manager = GameManager::Instance();
    manager.GenerateDamageSmoke(transform().position());
    manager.GameFail();
    // Taken off the list before destruction, so the manager is not left with a target that is
    // about to go.
    manager.RemoveTarget(gameObject());
    if (engine::Rigidbody2D* body = m_Rigidbody.Get()) {
        body->SetSimulated(false);
    }
    engine::Destroy(gameObject());
}

}  // namespace MyGame
