/*
 * Describes a circle as a single piece and asks for a rebuild when its radius changes.
 */
#include "engine/physics/circle_collider2d.h"

#include "engine/core/component_registry.h"

namespace engine {

CircleCollider2D::CircleCollider2D() {
    ComponentRegistry::EnsureRegistered<CircleCollider2D>();
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildPieces(std::vector<ShapePiece>& out) const {
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Circle;
    piece.center = offset();
    // The radius goes out as it is, even when zero, negative or NaN; CheckCircle is the test that
    // turns such values down.
    piece.radius = radius_;
    out.push_back(std::move(piece));
}

void CircleCollider2D::VisitFields(FieldVisitor& visitor) {
    Collider2D::VisitFields(visitor);
    Field(visitor, "radius", radius_);
}

}  // namespace engine
