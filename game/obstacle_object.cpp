/*
 * Tags its object as an obstacle and passes each collision start on to the other object's
 * IDamageable, if it has one.
 */
#include "game/obstacle_object.h"

#include "engine/core/game_object.h"
#include "engine/core/trace.h"
#include "engine/physics/collision2d.h"
#include "game/i_damageable.h"

namespace MyGame {

void ObstacleObject::Awake() {
    gameObject().SetTag("Obstacle");
}

void ObstacleObject::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other == nullptr) {
        return;
    }
    // The lookup goes by interface, so a new kind of target needs no change here.
    auto* damageable = other->GetComponent<IDamageable>();
    if (damageable == nullptr) {
        return;  // the line, a wall, another obstacle
    }
    // Emitted before the damage call, so the contact precedes in the trace whatever OnDamage
    // emits.
    engine::Trace::Emit(
        "contact", {{"what", "damage"}, {"by", gameObject().name()}, {"target", other->name()}});
    damageable->OnDamage();
}

}  // namespace MyGame
