/*
 * Keeps an object's component list, active flag and scene membership in step, and tells the Engine
 * when a change makes the object start or stop running. The transform sits at index 0 of
 * components_ from construction on, and transform() casts that slot without checking. Scene
 * questions are answered by the root, so a subtree follows its root. SetActive and MoveToScene
 * sample the effective state before and after the change and call the Engine only if it differs.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

#include <fmt/format.h>

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    auto transform = std::make_unique<Transform>();
    // The transform is wired by hand because Attach refuses transforms.
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go in reverse order; the transform is last.
    while (!components_.empty()) {
        // While later components are destroyed, index 0 still holds the transform, so transform()
        // keeps working for them.
        components_.pop_back();
    }
}

GameObject& GameObject::Create(std::string name) {
    return Engine::Current().CreateObject(std::move(name), false);
}

GameObject& GameObject::CreateTemplate(std::string name) {
    return Engine::Current().CreateObject(std::move(name), true);
}

void GameObject::SetLayer(int layer) {
    // Both ends are accepted; -1 and 32 throw and leave layer_ as it was.
    if (layer < 0 || layer > 31) {
        throw ArgumentOutOfRangeException("layer", std::to_string(layer),
                                          "A layer must be between 0 and 31.");
    }
    layer_ = layer;
}

Scene* GameObject::scene() const {
    // MoveToScene writes scene_ on the moved root alone, so a descendant's own scene_ may be out
    // of date and the root's is read instead.
    const Transform& rootTransform = const_cast<Transform&>(transform()).root();
    return rootTransform.gameObject().scene_;
}

bool GameObject::IsTemplate() const {
    Scene* s = scene();
    // With no scene at all, both this and IsLive are false, so one is not the negation of the
    // other.
    return s != nullptr && s->inert();
}

bool GameObject::IsLive() const {
    Scene* s = scene();
    return s != nullptr && !s->inert();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) {
        return;
    }
    // Under an inactive parent both samples are false, so the flag changes but the Engine is not
    // called.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    bool isActive = activeInHierarchy();
    if (!IsLive() || wasActive == isActive) {
        return;
    }
    Engine& engine = Engine::Current();
    if (isActive) {
        engine.Activate(*this);
    } else {
        engine.Deactivate(*this);
    }
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    if (dynamic_cast<Transform*>(component.get()) != nullptr) {
        throw InvalidOperationException(
            "A GameObject has exactly one transform; use AddComponent<T>() with the transform "
            "type to replace it.");
    }
    component->gameObject_ = this;
    // The reference is taken before the move empties the pointer. It survives growth of
    // components_, which moves the pointers and not the components.
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (IsLive()) {
        Engine::Current().OnAttached(ref);
    }
    return ref;
}

Component& GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    if (!component) {
        throw NullReferenceException("AddComponentInstance was given no component.");
    }
    if (auto* t = dynamic_cast<Transform*>(component.get())) {
        // Ownership passes to the typed pointer; without the release, two owners would delete the
        // same transform.
        component.release();
        std::unique_ptr<Transform> replacement(t);
        Transform& ref = *replacement;
        ReplaceTransform(std::move(replacement));
        return ref;
    }
    return Attach(std::move(component));
}

// Hands the old transform's pose, links and lifecycle flags to the replacement, then destroys the
// old one. Parent and children hold raw pointers, so they must be redirected before the last line;
// references to the old transform dangle afterwards.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform& old = transform();
    replacement->gameObject_ = this;
    replacement->localPosition_ = old.localPosition_;
    replacement->localRotationZ_ = old.localRotationZ_;
    replacement->localScale_ = old.localScale_;
    replacement->parent_ = old.parent_;
    replacement->children_ = std::move(old.children_);
    old.children_.clear();
    for (Transform* child : replacement->children_) {
        child->parent_ = replacement.get();
    }
    if (old.parent_ != nullptr) {
        // Overwriting the slot in place keeps sibling order: {A, old, B} becomes {A, replacement,
        // B}.
        for (Transform*& sibling : old.parent_->children_) {
            if (sibling == &old) {
                sibling = replacement.get();
            }
        }
    }
    replacement->awoken_ = old.awoken_;
    replacement->enableCalled_ = old.enableCalled_;
    replacement->hasChanged = true;
    components_.front() = std::move(replacement);
}

void GameObject::MoveToScene(Scene& target) {
    if (transform().parent() != nullptr) {
        throw InvalidOperationException("Only root objects move between scenes; '" + name_ +
                                        "' has a parent.");
    }
    bool wasLiveActive = IsLive() && activeInHierarchy();
    if (scene_ != nullptr) {
        scene_->RemoveRoot(*this);
    }
    // IsLive reads scene_, so the second sample has to come after this assignment.
    scene_ = &target;
    target.AddRoot(*this);
    bool isLiveActive = IsLive() && activeInHierarchy();
    if (Engine* engine = Engine::CurrentOrNull()) {
        // A move between two live scenes leaves both samples equal, so running components are not
        // restarted. An active copy leaving the template scene goes from false to true and is
        // activated.
        if (!wasLiveActive && isLiveActive) {
            engine->Activate(*this);
        } else if (wasLiveActive && !isLiveActive) {
            engine->Deactivate(*this);
        }
    }
}

Object* GameObjectAsObject(GameObject& go) {
    return &go;
}

// Returns the first match in component order, so the transform is tested first; null when nothing
// matches.
Object* FindComponentOn(GameObject& go, bool (*matches)(const Object&)) {
    for (const auto& c : go.components()) {
        if (matches(*c)) {
            return c.get();
        }
    }
    return nullptr;
}

// These forwarders need gameObject_, which the owner sets after construction, so a component's
// constructor must not call them.
Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy() && gameObject().IsLive();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    GameObject& go = gameObject();
    // The flag is already stored, so a change made while inert, inactive or not yet awoken is kept
    // without an Engine call.
    if (!go.IsLive() || !go.activeInHierarchy() || !awoken()) {
        return;
    }
    Engine& engine = Engine::Current();
    if (enabled) {
        engine.EnableComponent(*this);
    } else {
        engine.DisableComponent(*this);
    }
}

void Behaviour::VisitFields(FieldVisitor& visitor) {
    // A visitor that writes enabled_ here bypasses SetEnabled, so no enable or disable step
    // follows; Instantiate does this while the copy is inert.
    Field(visitor, "enabled", enabled_);
}

void ScriptBehaviour::StartRoutine(Routine routine) {
    Engine::Current().StartRoutine(*this, std::move(routine));
}

void ScriptBehaviour::StopAllRoutines() {
    Engine::Current().StopRoutines(*this);
}

}  // namespace engine
