/*
 * Tags its object as an obstacle and reports a touching RescueObject as attacked, passing the
 * river's own name.
 */
#include "game/obstacle_river.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision2d.h"
#include "game/rescue_object.h"

namespace MyNamespace {

void ObstacleRiver::Awake() {
    gameObject().SetTag("Obstacle");
}

void ObstacleRiver::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other == nullptr) {
        return;
    }
    // Asks for the character's type rather than IDamageable, which is why attackers are left
    // alone.
    if (auto* character = other->GetComponent<MyGame::RescueObject>()) {
        character->OnAttackBy(gameObject().name());
    }
}

}  // namespace MyNamespace
