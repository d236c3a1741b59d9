#pragma once
// A pressable interface button. A click (press and release on the button while it is
// interactable) notifies its listeners in the order they were added; each listener runs guarded,
// so one that throws is logged and the others still run. While pressed, the target graphic is
// tinted with pressedColor.

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

#include <functional>
#include <vector>

namespace engine {

class ClickEvent {
  public:
    using ListenerId = int;
    ListenerId AddListener(std::function<void()> listener);
    // Runs only while `owner` is alive; dropped once it is destroyed.
    ListenerId AddListener(const Object& owner, std::function<void()> listener);
    void RemoveListener(ListenerId id);  // unknown ids are ignored
    void RemoveAllListeners();
    std::size_t listenerCount() const { return listeners_.size(); }
    // Calls every listener; errors are reported against `source`.
    void Invoke(const Component& source);

  private:
    struct Listener {
        ListenerId id;
        ObjectId owner;  // none: no owner
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
};

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    Button();

    ClickEvent onClick;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself, active and enabled, and not inside a non-interactable group.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void VisitFields(FieldVisitor& visitor) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
