/*
 * Builds a transform's 2-D map and carries it up through its parents.
 */
#include "engine/core/affine2d.h"

#include "engine/core/transform.h"

namespace engine {

Affine2D Affine2D::Local(const Transform& t) {
    Vec3 p = t.localPosition();
    Vec3 s = t.localScale();
    return FromTRS(p.xy(), t.localRotationZ(), {s.x, s.y});
}

Affine2D Affine2D::World(const Transform& t) {
    Affine2D m = Local(t);
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
        // The parent is applied last: x = 1 under a parent scaled by 2 and moved by 10 gives 12.
        m = m.Then(Local(*p));
    }
    return m;
}

}  // namespace engine
