/*
 * Frightens the character when an attacker first enters its circle. Awake sizes the circle from
 * the game manager, and SetRole supplies the character to notify.
 */
#include "game/distance_detection.h"

#include "engine/core/game_object.h"
#include "game/game_manager.h"
#include "game/role_ctrl.h"

namespace MyGame {

void DistanceDetection::Awake() {
    m_Collider = GetComponent<engine::CircleCollider2D>();
    if (engine::CircleCollider2D* circle = m_Collider.Get()) {
        circle->SetRadius(GameManager::Instance().FrightenedDetection());
    }
}

void DistanceDetection::SetRole(RoleCtrl& role) {
    m_Role = &role;
}

void DistanceDetection::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_Triggered || GameManager::Instance().GetGameStatus() != GameStatus::Attack ||
        !other.gameObject().CompareTag("Attacker")) {
        return;
    }
    // Set only after all the checks pass, so an early or untagged contact does not use up the
    // trigger.
    m_Triggered = true;
    if (RoleCtrl* role = m_Role.Get()) {
        role->SetRoleStatus(RoleStatus::Frightened);
    }
}

}  // namespace MyGame
