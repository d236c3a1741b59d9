#pragma once
// The engine's 2-D physics world (a Box2D world), one per Engine. Made on first use through
// `Engine::Current().Service<PhysicsWorld>()`; it then runs one step in every fixed step of the
// engine (its FixedStep hook, after the behaviours' FixedUpdate):
//   1. bring Box2D up to date: rebuild changed shapes, teleport bodies whose transform was
//      changed by code (Transform::hasChanged), then clear those flags;
//   2. step Box2D (dt = the engine's fixed step, 8 velocity and 3 position iterations);
//   3. write the poses of moving bodies back to their transforms;
//   4. deliver the contacts that began in the step (OnCollisionEnter2D / OnTriggerEnter2D), once
//      per collider pair, to the behaviours on the body's object and on the collider's object.
// Receivers are the ScriptBehaviours of those objects while the object is active (a behaviour
// switched off still hears of contacts, so it can switch itself back on). A callback may
// destroy or switch off any party: later deliveries of the same step skip what is gone.
// A layer change of an object applies to contacts that begin after it.
// Components talk to it from their lifecycle hooks; game code uses Physics2D and the components.

#include "engine/core/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/shape_placement.h"

#include <cstddef>
#include <memory>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;
struct ShapePiece;

class PhysicsWorld : public EngineService {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One step of `dt` seconds (steps 1 to 4 above). The fixed-step hook calls it.
    void Step(float dt);
    // Step 1 alone: queries call it so they see what code changed since the last step.
    void Sync();

    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, std::int32_t layerMask);
    Collider2D* OverlapPoint(Vec2 point, std::int32_t layerMask);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const;

    // The number of a collider's pieces the world took (after Sync): all but those refused with a
    // warning. For checks and tools.
    std::size_t PieceCount(const Collider2D& collider) const;
    // The number of Box2D shapes made of them: neighbouring polygon pieces are joined into one
    // where their union is convex (see piece_merge.h), so this may be fewer.
    std::size_t ShapeCount(const Collider2D& collider) const;
    std::size_t stepCount() const { return stepCount_; }

    // From the components' lifecycle hooks and setters.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void DestroyBody(Rigidbody2D& body);
    void ApplySettings(Rigidbody2D& body);
    bool PlaceWithinBound(Rigidbody2D& rb, Vec2 position);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void MarkDirty(Collider2D& collider);
    b2Body& EnsureBody(Rigidbody2D& body);

  private:
    struct Impl;

    void SyncBodies(bool reparented);
    void SyncStaticColliders(bool reparented);
    // Whether `now` is the placement the collider's fixtures were built for. A placement that
    // moves no piece (a saw turning about its centre) still rebuilds: the levels are tuned on
    // the contacts that rebuild starts afresh.
    static bool KeepsPlacement(const Collider2D& collider, const Placement2D& now);
    void RebuildDirty();
    void Rebuild(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void DetachFromBody(Collider2D& collider);
    void CreatePieces(Collider2D& collider, b2Body& target, const std::vector<ShapePiece>& pieces);
    void UpdateMass(Rigidbody2D& body);
    void WriteBack();
    void ClearChangedFlags();
    void Deliver();

    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    Engine::HookId hook_ = 0;
    // Registered bodies and the listed colliders without one. A body or collider leaves its list
    // (RemoveBody, DetachFromBody) before it goes, so the step walks them without looking them up.
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> staticColliders_;
    std::vector<Ref<Collider2D>> dirty_;
    std::vector<Ref<Rigidbody2D>> massDirty_;
    std::uint32_t ignoredPairs_[32] = {};  // bit b of row a: layers a and b make no contacts
    std::size_t stepCount_ = 0;
    std::uint64_t parentChangesSeen_ = 0;
};

}  // namespace engine
