#pragma once
// A pressable interface button. A click (press and release on the button while it is
// interactable) notifies its listeners in the order they were added; each listener runs guarded,
// so one that throws is logged and the others still run. While pressed, the target graphic is
// tinted with pressedColor.

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

// The button's click list: the engine's owner-aware signal, each listener guarded.
class ClickEvent {
  public:
    using ListenerId = Signal<>::Id;
    ListenerId AddListener(std::function<void()> listener) {
        return listeners_.Add(std::move(listener));
    }
    // Runs only while `owner` is alive; dropped once it is destroyed.
    ListenerId AddListener(const Object& owner, std::function<void()> listener) {
        return listeners_.Add(owner, std::move(listener));
    }
    void RemoveListener(ListenerId id) { listeners_.Remove(id); }  // unknown ids are ignored
    void RemoveAllListeners() { listeners_.Clear(); }
    std::size_t listenerCount() const { return listeners_.Count(); }
    // Calls every listener; errors are reported against `source`.
    void Invoke(const Component& source);

  private:
    Signal<> listeners_;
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
