#pragma once
// Base of the 2-D colliders. A collider attaches to the nearest Rigidbody2D on its own object or
// up its hierarchy; without one it is static. Its shape is made of convex pieces in the
// collider's local coordinates (offset applied), placed through the transforms between the
// collider and its body. Shapes are (re)built lazily, before the next physics step or query.
//
// Box2D aborts the process on degenerate polygons, so every piece is checked first: a piece
// whose points weld together, that is collinear, has more than 8 vertices or holds a NaN or
// infinite value is left out with a logged warning naming the object. The pieces that pass go to
// Box2D joined where they can be (piece_merge.h): the shape is the same, in fewer pieces.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/convex_piece.h"

#include <string>
#include <vector>

class b2Fixture;

namespace engine {

class Rigidbody2D;
class PhysicsWorld;

// One convex piece of a collider, in the collider's local coordinates.
struct ShapePiece {
    enum class Kind { Polygon, Circle };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;                   // polygon
    Vec2 center;                                // circle
    float radius = 0.0f;                        // circle
    int path = -1;                              // polygon path index, for messages
    PieceProblem problem = PieceProblem::None;  // set by the collider for bad settings
};

class Collider2D : public Behaviour {
  public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // How much the shape grips what it slides on: 0 is ice, 1 rubber; two touching shapes use
    // the square root of the product of theirs. >= 0 and finite, else
    // ArgumentOutOfRangeException "friction".
    float friction() const { return friction_; }
    void SetFriction(float friction);

    // The body this collider's shape sits on right now, or nullptr when static or not built.
    Rigidbody2D* attachedRigidbody() const;

    // The local-space pieces of the shape (offset applied), before any check.
    virtual void BuildPieces(std::vector<ShapePiece>& out) const = 0;

    void VisitFields(FieldVisitor& visitor) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Subclasses call this when their shape data changed.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vec2 offset_{};
    float friction_ = 0.4f;

    bool registered_ = false;           // known to the world (active and enabled)
    bool dirty_ = false;                // waits in the world's rebuild list
    bool listed_ = false;               // in its body's collider list, or in the static list
    ObjectId attachedBody_;             // a Rigidbody2D; none while static
    std::vector<b2Fixture*> fixtures_;  // owned by the body they sit on
    std::size_t piecesTaken_ = 0;       // pieces that passed the checks (joined into fixtures_)
    float placement_[6] = {1, 0, 0, 1, 0, 0};  // body-frame placement the fixtures were built for
    std::string lastWarning_;  // the last shape warning logged, so a rebuild does not repeat it
};

}  // namespace engine
