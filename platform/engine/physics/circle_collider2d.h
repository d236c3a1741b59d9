#pragma once
// A circle in the collider's local space around its offset. Under a non-uniform scale the radius
// follows the larger axis.

#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D();

    float radius() const { return radius_; }
    void SetRadius(float radius);  // <= 0 or not finite leaves the circle out (logged)

    void BuildPieces(std::vector<ShapePiece>& out) const override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
