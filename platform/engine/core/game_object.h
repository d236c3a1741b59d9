#pragma once
// A node of the world: name, tag, layer, active flag, a Transform and ordered components.
// The engine owns every GameObject; code holds `GameObject&` for the moment and `Ref<GameObject>`
// across frames. Main thread only.

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/transform.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
  public:
    // Makes an active, empty object as a root of the active scene.
    static GameObject& Create(std::string name = "GameObject");
    // Makes an inert template: it lives in no scene, never runs a lifecycle step and is only
    // good for Instantiate. Children parented under it are inert too.
    static GameObject& CreateTemplate(std::string name = "GameObject");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31, else ArgumentOutOfRangeException "layer"

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() const { return *static_cast<Transform*>(components_.front().get()); }
    Scene* scene() const;
    bool IsTemplate() const;
    bool IsLive() const;  // in a scene that runs lifecycle steps
    // Moves a root object (with its tree) into another scene, activating or deactivating it.
    void MoveToScene(Scene& scene);

    // Adds a component; on an active object its Awake and OnEnable run before this returns.
    // Adding a Transform subtype replaces the object's transform, keeping its pose and place.
    template <class T>
    T& AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    std::span<const std::unique_ptr<Component>> components() const { return components_; }
    // Adds a component made elsewhere (loaders, cloning); lifecycle as AddComponent.
    Component& AddComponentInstance(std::unique_ptr<Component> component);

    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

  private:
    friend class Engine;
    friend class Transform;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    Scene* scene_ = nullptr;  // the scene of its root
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a component type");
    ComponentRegistry::EnsureRegistered<T>();
    if constexpr (std::is_base_of_v<Transform, T>) {
        auto replacement = std::make_unique<T>();
        T& ref = *replacement;
        ReplaceTransform(std::move(replacement));
        return ref;
    } else {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (Transform* child : transform().children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    GetComponents(out);
    for (Transform* child : transform().children()) {
        child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
