#pragma once
// A shape made of paths; each path is one convex piece (at most 8 points, in any winding) in the
// collider's local space, moved by the offset. Writing many paths in a row is cheap: the shape is
// rebuilt once, before the next physics step or query.

#include "engine/physics/collider2d.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    PolygonCollider2D();

    std::size_t pathCount() const { return paths_.size(); }
    // New paths start empty; removed paths are dropped.
    void SetPathCount(std::size_t count);
    // index >= pathCount(): ArgumentOutOfRangeException "index".
    const std::vector<Vec2>& GetPath(std::size_t index) const;
    void SetPath(std::size_t index, std::span<const Vec2> points);

    void BuildPieces(std::vector<ShapePiece>& out) const override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    void CheckIndex(std::size_t index) const;

    std::vector<std::vector<Vec2>> paths_;
};

}  // namespace engine
