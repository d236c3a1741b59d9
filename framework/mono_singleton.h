#pragma once
// Base of the manager components: one live instance per class, reachable through Instance(),
// made on first use when the scene holds none, kept across scene loads. A second instance
// destroys its own object.

#include "engine/core/engine.h"

namespace GameFramework {

template <class T>
class MonoSingleton : public engine::ScriptBehaviour {
  public:
    // The live instance; when there is none, a new object named after the class is made with a
    // T on it (its creation hook has run by the time this returns).
    static T& Instance() {
        if (T* live = s_Instance.Get()) {
            return *live;
        }
        engine::GameObject& go = engine::GameObject::Create(engine::TypeNameOf<T>());
        T& made = go.AddComponent<T>();
        s_Instance = &made;
        return made;
    }

    // The live instance or nullptr, without making one.
    static T* InstanceOrNull() { return s_Instance.Get(); }

  protected:
    // The creation hook. Overrides call this first.
    virtual void OnCreate() {
        if (s_Instance) {
            engine::Destroy(gameObject());
            return;
        }
        s_Instance = static_cast<T*>(this);
        engine::SceneManager::DontDestroyOnLoad(gameObject());
    }

    // Whether this component is the registered one (false for a duplicate that is going away).
    bool IsRegisteredInstance() const { return s_Instance.Get() == static_cast<const T*>(this); }

    void Awake() override { OnCreate(); }

  private:
    static inline engine::Ref<T> s_Instance;
};

}  // namespace GameFramework
