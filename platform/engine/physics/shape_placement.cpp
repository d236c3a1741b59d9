/*
 * Both functions climb from the collider through its parents, applying each parent's local map
 * after those below it.
 */
#include "engine/physics/shape_placement.h"

#include "engine/core/transform.h"

namespace engine {

Placement2D PlacementInBody(const Transform& collider, const Transform& body) {
    Placement2D m;
    for (const Transform* t = &collider; t != nullptr && t != &body; t = t->parent()) {
        m = m.Then(Affine2D::Local(*t));
    }
    // A Box2D body has no scale, so the body's is baked into the shape.
    Vec3 s = body.lossyScale();
    return m.Then(Affine2D::Scale(s.x, s.y));
}

Placement2D PlacementInWorld(const Transform& collider) {
    Placement2D m;
    for (const Transform* t = &collider; t != nullptr; t = t->parent()) {
        m = m.Then(Affine2D::Local(*t));
    }
    return m;
}

}  // namespace engine
