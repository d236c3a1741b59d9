#pragma once
// What a receiver of OnCollisionEnter2D learns about the contact. Names follow the common
// engine convention: `collider()` is the OTHER party's collider, `otherCollider()` the
// receiver's own. The parties are held as handles: an accessor returns nullptr once its object
// has been destroyed (for instance by an earlier callback of the same step).

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/rigidbody2d.h"

#include <vector>

namespace engine {

struct ContactPoint2D {
    Vec2 point;            // world position
    Vec2 normal;           // unit, from the other collider towards the receiver's one
    float separation = 0;  // negative when overlapping
};

class Collision2D {
  public:
    Collision2D(Collider2D& other, Collider2D& own, std::vector<ContactPoint2D> contacts);

    Collider2D* collider() const;         // the other party's collider
    Collider2D* otherCollider() const;    // the receiver's own collider
    Rigidbody2D* rigidbody() const;       // the other party's body, nullptr when static
    Rigidbody2D* otherRigidbody() const;  // the receiver's body
    // The other party: the object carrying the other collider's body, or the collider's own
    // object when it has no body.
    GameObject* gameObject() const;
    Transform* transform() const;

    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
    // index out of range: ArgumentOutOfRangeException "index".
    const ContactPoint2D& GetContact(int index) const;

  private:
    Ref<Collider2D> collider_;
    Ref<Collider2D> otherCollider_;
    Ref<Rigidbody2D> rigidbody_;
    Ref<Rigidbody2D> otherRigidbody_;
    Ref<GameObject> gameObject_;
    std::vector<ContactPoint2D> contacts_;
};

}  // namespace engine
