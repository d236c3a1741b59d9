#pragma once
// An axis-aligned box in the collider's local space, centred on its offset.

#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D();

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);  // a side <= 0 or not finite leaves the box out (logged)

    void BuildPieces(std::vector<ShapePiece>& out) const override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine
