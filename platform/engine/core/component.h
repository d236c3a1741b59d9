#pragma once
// Components and behaviours. A component belongs to exactly one GameObject for its whole life.
// The engine calls the lifecycle hooks in this order: Awake (creation step) -> OnEnable -> Start
// (once, before the first Update, after the creating code has returned) -> Update / FixedUpdate
// each frame / physics step -> OnDisable -> OnDestroy. See engine.h for the frame order.

#include "engine/core/fields.h"
#include "engine/core/object.h"

#include <coroutine>
#include <string>

namespace engine {

class GameObject;
class Transform;
class Collision2D;
class Collider2D;
class Routine;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Declares the serialised fields (cloned by Instantiate, read from files). Call the base
    // class's VisitFields first when overriding.
    virtual void VisitFields(FieldVisitor& visitor) { (void)visitor; }

    bool awoken() const { return awoken_; }

  protected:
    // Creation step: runs once, inside Instantiate / AddComponent / the scene load, or at the
    // first activation of an object that was never active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Engine;
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool destroyQueued_ = false;
};

// A component with an enabled flag.
class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    void VisitFields(FieldVisitor& visitor) override;

  private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
};

// Base of game scripts: adds Start, the per-frame and per-step hooks, contact callbacks,
// application focus and pause, and routines.
class ScriptBehaviour : public Behaviour {
  public:
    // Starts a routine owned by this behaviour. It runs at once up to its first co_await; it
    // stops when this object is deactivated or destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    bool started() const { return started_; }

  protected:
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnCollisionEnter2D(Collision2D& collision) { (void)collision; }
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }

  private:
    friend class Engine;
    bool started_ = false;
    bool startQueued_ = false;
    std::int64_t runIndex_ = -1;  // position in the engine's running list, -1 when not in it
};

}  // namespace engine
