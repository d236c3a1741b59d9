#pragma once
// A damaging obstacle of a layout: whatever touches it and can take damage (an attacker, the
// character) gets OnDamage once per touch. The obstacle itself never changes. Its object needs a
// collider that collides (not a trigger) and is tagged "Obstacle" at creation.

#include "engine/core/component.h"

namespace MyGame {

class ObstacleObject : public engine::ScriptBehaviour {
  protected:
    void Awake() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace MyGame
