/*
 * Turns pointer events into press state, tint and click notifications. Each change of
 * interactable_ or pressed_ is followed by ApplyTint, which derives the graphic's tint from those
 * two flags. Presses and clicks pass through IsInteractable, while a release clears the press
 * without asking.
 */
#include "engine/ui/button.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void ClickEvent::Invoke(const Component& source) {
    Engine& engine = Engine::Current();
    listeners_.InvokeEach([&](const std::function<void()>& listener) {
        engine.SafeCall(source, "onClick", [&] { listener(); });
    });
}

Button::Button() {
    ComponentRegistry::EnsureRegistered<Button>();
}

void Button::Awake() {
    // An assigned target is kept; otherwise a Graphic on the same object is used. ApplyTint copes
    // with finding neither.
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Button::OnEnable() {
    ApplyTint();
}

void Button::OnDisable() {
    // Cleared here so a button disabled in mid-press does not come back tinted as pressed.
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
            // Tested after the group's own switch: an ignoring group can still refuse input
            // itself, but hides the groups above it.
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
    // Asked again because the button or a group may have been switched off since the press.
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
