#pragma once
// The river of a layout: the character touching it fails the level (and shows the Fail pose)
// without being destroyed; the line and attackers pass over it unharmed. Its object needs a
// collider that collides and is tagged "Obstacle" at creation.

#include "engine/core/component.h"

namespace MyNamespace {

class ObstacleRiver : public engine::ScriptBehaviour {
  protected:
    void Awake() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace MyNamespace
