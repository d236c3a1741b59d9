#pragma once
// A 2-D rigid body. Colliders on its object and on descendants (down to the next Rigidbody2D)
// form its shape. While its object is inactive, or while `simulated` is off, the body and its
// colliders take part in no contact and no query; the colliders keep their shapes.
//
// Units: metres, seconds, kilograms, degrees for rotations. Settings can be changed at any time
// from the main thread, except inside the physics step itself (nothing of ours runs there).

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_types.h"

#include <vector>

class b2Body;

namespace engine {

class PhysicsWorld;

class Rigidbody2D : public Component {
  public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Linear and angular drag: each step, velocity *= 1 / (1 + dt * drag).
    float drag() const { return drag_; }
    void SetDrag(float drag);  // >= 0, else ArgumentOutOfRangeException "drag"
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);  // >= 0, else ArgumentOutOfRangeException "angularDrag"
    // The body's whole mass, whatever the size of its colliders (kg, > 0).
    float mass() const { return mass_; }
    void SetMass(float mass);  // > 0 and finite, else ArgumentOutOfRangeException "mass"
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // Metres per second; degrees per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float speed() const { return velocity().Magnitude(); }

    // Force: added to the forces of the next physics step (then cleared), so the velocity
    // changes by force / mass * dt in that step. Impulse: velocity changes by impulse / mass now.
    // Only dynamic bodies respond; a force given while the body is out of the simulation is
    // dropped at the next step.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    // The body's pose in the world as the physics sees it (metres, degrees).
    Vec2 position() const;
    float rotation() const;

    void VisitFields(FieldVisitor& visitor) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    void ApplyToWorld();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float mass_ = 1.0f;
    bool freezeRotation_ = false;

    // Kept while there is no Box2D body yet (before the first activation); handed over then.
    Vec2 velocity_{};
    float angularVelocity_ = 0.0f;
    Vec2 pendingForce_{};

    b2Body* body_ = nullptr;   // owned by the world's b2World
    bool registered_ = false;  // in the world's list of bodies (active)
    bool outOfWorld_ = false;  // beyond the world bound: out of the simulation until moved back
    std::vector<Collider2D*> colliders_;  // listed colliders whose fixtures sit on this body
};

}  // namespace engine
