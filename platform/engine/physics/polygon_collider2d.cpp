/*
 * Keeps each path as a plain point list and turns them into pieces on demand. The setters store
 * points and report the change through ShapeChanged; BuildPieces reads whatever is stored when it
 * runs.
 */
#include "engine/physics/polygon_collider2d.h"

#include "engine/core/component_registry.h"
#include "engine/core/exceptions.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
    ComponentRegistry::EnsureRegistered<PolygonCollider2D>();
}

void PolygonCollider2D::SetPathCount(std::size_t count) {
    paths_.resize(count);
    ShapeChanged();
}

void PolygonCollider2D::CheckIndex(std::size_t index) const {
    if (index >= paths_.size()) {
        throw ArgumentOutOfRangeException(
            "index", std::to_string(index),
            "The path index must be below pathCount (" + std::to_string(paths_.size()) + ").");
    }
}

// The reference points into paths_, so it must not be held across a SetPathCount, which can move
// or drop the path.
const std::vector<Vec2>& PolygonCollider2D::GetPath(std::size_t index) const {
    CheckIndex(index);
    return paths_[index];
}

void PolygonCollider2D::SetPath(std::size_t index, std::span<const Vec2> points) {
    CheckIndex(index);
    paths_[index].assign(points.begin(), points.end());
    ShapeChanged();
}

void PolygonCollider2D::BuildPieces(std::vector<ShapePiece>& out) const {
    Vec2 shift = offset();
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        // An empty path still gives a piece, with no points, so the pieces appended here match the
        // paths one to one and in order.
        ShapePiece piece;
        piece.path = static_cast<int>(i);
        piece.points.reserve(paths_[i].size());
        for (Vec2 p : paths_[i]) {
            piece.points.push_back(p + shift);
        }
        out.push_back(std::move(piece));
    }
}

void PolygonCollider2D::VisitFields(FieldVisitor& visitor) {
    Collider2D::VisitFields(visitor);
    Field(visitor, "paths", paths_);
}

}  // namespace engine
