#include "engine/physics/shape_placement.h"

#include "engine/core/transform.h"

#include <cmath>

namespace engine {

float Placement2D::RadiusScale() const {
    return std::max(std::hypot(a, b), std::hypot(c, d));
}

Placement2D Placement2D::Then(const Placement2D& o) const {
    Placement2D r;
    r.a = o.a * a + o.c * b;
    r.b = o.b * a + o.d * b;
    r.c = o.a * c + o.c * d;
    r.d = o.b * c + o.d * d;
    r.tx = o.a * tx + o.c * ty + o.tx;
    r.ty = o.b * tx + o.d * ty + o.ty;
    return r;
}

Placement2D LocalPlacement(const Transform& t) {
    float rad = t.localRotationZ() * mathf::kDeg2Rad;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    Vec3 s = t.localScale();
    Vec3 p = t.localPosition();
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}

Placement2D PlacementInBody(const Transform& collider, const Transform& body) {
    Placement2D m;
    for (const Transform* t = &collider; t != nullptr && t != &body; t = t->parent()) {
        m = m.Then(LocalPlacement(*t));
    }
    Vec3 s = body.lossyScale();
    Placement2D scale{s.x, 0, 0, s.y, 0, 0};
    return m.Then(scale);
}

Placement2D PlacementInWorld(const Transform& collider) {
    Placement2D m;
    for (const Transform* t = &collider; t != nullptr; t = t->parent()) {
        m = m.Then(LocalPlacement(*t));
    }
    return m;
}

}  // namespace engine
