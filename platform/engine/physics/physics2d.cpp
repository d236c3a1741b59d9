/*
 * Forwards the static 2-D queries and layer settings to the PhysicsWorld service of the current
 * engine, looked up at each call. Hit results find their body and transform from the collider
 * reference when asked.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {
PhysicsWorld& World() {
    return Engine::Current().Service<PhysicsWorld>();
}
}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.Get();
    return c != nullptr ? c->attachedRigidbody() : nullptr;
}

// The body's transform wins over the collider's, so a hit on a child shape gives the object that
// moves.
Transform* RaycastHit2D::transform() const {
    if (Rigidbody2D* body = rigidbody()) {
        return &body->transform();
    }
    Collider2D* c = collider.Get();
    return c != nullptr ? &c->transform() : nullptr;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                std::int32_t layerMask) {
    return World().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, std::int32_t layerMask) {
    return World().OverlapPoint(point, layerMask);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

// Equals kGravityY in physics_world.cpp, which the world is built with; the two must change
// together.
Vec2 Physics2D::gravity() {
    return {0.0f, -9.81f};
}

}  // namespace engine
