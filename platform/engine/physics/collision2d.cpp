/*
 * Holds one collision as seen by its receiver. The parties' bodies and the reported object are
 * worked out once, at construction, and kept as handles, so a later change of body does not alter
 * them, while a destroyed party reads as nullptr.
 */
#include "engine/physics/collision2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

Collision2D::Collision2D(Collider2D& other, Collider2D& own, std::vector<ContactPoint2D> contacts)
    : collider_(other),
      otherCollider_(own),
      rigidbody_(other.attachedRigidbody()),
      otherRigidbody_(own.attachedRigidbody()),
      contacts_(std::move(contacts)) {
    Rigidbody2D* body = other.attachedRigidbody();
    // A collider on a child object reports the object that carries the body, not the child.
    gameObject_ = body != nullptr ? &body->gameObject() : &other.gameObject();
}

Collider2D* Collision2D::collider() const {
    return collider_.Get();
}
Collider2D* Collision2D::otherCollider() const {
    return otherCollider_.Get();
}
Rigidbody2D* Collision2D::rigidbody() const {
    return rigidbody_.Get();
}
Rigidbody2D* Collision2D::otherRigidbody() const {
    return otherRigidbody_.Get();
}
GameObject* Collision2D::gameObject() const {
    return gameObject_.Get();
}

Transform* Collision2D::transform() const {
    GameObject* go = gameObject_.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

const ContactPoint2D& Collision2D::GetContact(int index) const {
    // Valid indices run from 0 to contactCount - 1, so with no contact points any index throws.
    if (index < 0 || index >= contactCount()) {
        throw ArgumentOutOfRangeException("index", std::to_string(index),
                                          "The contact index must be below contactCount.");
    }
    return contacts_[static_cast<std::size_t>(index)];
}

}  // namespace engine
