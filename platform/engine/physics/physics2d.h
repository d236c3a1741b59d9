#pragma once
// Scene queries and world settings of the 2-D physics. Queries see colliders that are enabled,
// on active objects and on simulated bodies, triggers included; shapes changed or moved by code
// since the last step are brought up to date first.

#include "engine/core/math.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"

#include <cstdint>
#include <limits>

namespace engine {

class Rigidbody2D;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;  // from the ray's origin, world units
    float fraction = 0.0f;  // distance / the ray's length

    explicit operator bool() const { return collider.IsValid(); }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

class Physics2D {
  public:
    static constexpr std::int32_t kAllLayers = -1;
    // Every layer but "Ignore Raycast".
    static constexpr std::int32_t kDefaultRaycastLayers =
        ~LayerMask::Bit(LayerMask::kIgnoreRaycast);

    // The first collider along the ray. A ray that starts inside a collider reports that one at
    // distance 0 with the normal facing back along the ray. A zero or non-finite direction hits
    // nothing.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                std::int32_t layerMask = kDefaultRaycastLayers);
    // A collider that contains the point, or nullptr.
    static Collider2D* OverlapPoint(Vec2 point, std::int32_t layerMask = kDefaultRaycastLayers);

    // Whether objects on layers a and b make contacts (0..31 each, else
    // ArgumentOutOfRangeException "layer1"/"layer2"). Every pair collides by default.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static Vec2 gravity();  // (0, -9.81)
};

}  // namespace engine
