#include "engine/ui/button.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

ClickEvent::ListenerId ClickEvent::AddListener(std::function<void()> listener) {
    listeners_.push_back({nextId_, ObjectId{}, std::move(listener)});
    return nextId_++;
}

ClickEvent::ListenerId ClickEvent::AddListener(const Object& owner,
                                               std::function<void()> listener) {
    listeners_.push_back({nextId_, owner.id(), std::move(listener)});
    return nextId_++;
}

void ClickEvent::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void ClickEvent::RemoveAllListeners() {
    listeners_.clear();
}

void ClickEvent::Invoke(const Component& source) {
    std::erase_if(listeners_, [](const Listener& l) {
        return !l.owner.IsNone() && Object::Find(l.owner) == nullptr;
    });
    // A listener may add or remove listeners; this click goes to the ones present now.
    std::vector<Listener> now = listeners_;
    Engine& engine = Engine::Current();
    for (const Listener& l : now) {
        if (!l.owner.IsNone() && Object::Find(l.owner) == nullptr) {
            continue;
        }
        engine.SafeCall(source, "onClick", [&] { l.fn(); });
    }
}

Button::Button() {
    ComponentRegistry::EnsureRegistered<Button>();
}

void Button::Awake() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Button::OnEnable() {
    ApplyTint();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) {
        pressed_ = false;
    }
    ApplyTint();
}

bool Button::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) {
        return false;
    }
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (auto* group = t->gameObject().GetComponent<CanvasGroup>(); group && group->enabled()) {
            if (!group->interactable) {
                return false;
            }
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

void Button::ApplyTint() {
    if (Graphic* g = targetGraphic.Get()) {
        g->tint = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
    }
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        pressed_ = true;
        ApplyTint();
    }
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        onClick.Invoke(*this);
    }
}

void Button::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Field(visitor, "interactable", interactable_);
    Field(visitor, "targetGraphic", targetGraphic);
    Field(visitor, "normalColor", normalColor);
    Field(visitor, "pressedColor", pressedColor);
    Field(visitor, "disabledColor", disabledColor);
}

}  // namespace engine
