#pragma once
// A damaging obstacle that turns about its own z axis by m_RotationSpeed degrees per second of
// scaled time (the sign gives the direction; 0 stands still and still damages).

#include "game/obstacle_object.h"

namespace MyGame {

class ObstacleSaw : public ObstacleObject {
  public:
    float m_RotationSpeed = 0.0f;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Update() override;
};

}  // namespace MyGame
