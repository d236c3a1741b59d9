/*
 * Describes a box as a single four-corner polygon piece and asks for a rebuild when its size
 * changes.
 */
#include "engine/physics/box_collider2d.h"

#include "engine/core/component_registry.h"

#include <cmath>

namespace engine {

BoxCollider2D::BoxCollider2D() {
    ComponentRegistry::EnsureRegistered<BoxCollider2D>();
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildPieces(std::vector<ShapePiece>& out) const {
    Vec2 h = size_ * 0.5f;
    Vec2 c = offset();
    ShapePiece piece;
    // Written as a negation so that NaN, which fails every comparison, lands here too. The piece
    // is still handed over, marked with its problem.
    if (!(size_.x > 0.0f && size_.y > 0.0f)) {
        piece.problem = std::isnan(size_.x) || std::isnan(size_.y) ? PieceProblem::NotFinite
                                                                   : PieceProblem::NotPositive;
    }
    // Counter-clockwise corners: size (2, 1) at offset (3, 0) gives (2, -0.5), (4, -0.5), (4,
    // 0.5), (2, 0.5).
    piece.points = {{c.x - h.x, c.y - h.y},
                    {c.x + h.x, c.y - h.y},
                    {c.x + h.x, c.y + h.y},
                    {c.x - h.x, c.y + h.y}};
    out.push_back(std::move(piece));
}

void BoxCollider2D::VisitFields(FieldVisitor& visitor) {
    Collider2D::VisitFields(visitor);
    Field(visitor, "size", size_);
}

}  // namespace engine
