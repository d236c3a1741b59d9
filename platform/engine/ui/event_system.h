#pragma once
// Routes the pointer to the interface layer. The scene holds one EventSystem; the first active one
// is current. Each frame, right after the engine applies the frame's input (before Update), it
// tests a press against every raycast target under the pointer and sends pointer-down to the top
// hit's handler, pointer-up on release to the object that took the press, and a click when the
// release lands on the same click handler as the press. Listener errors are logged and the event
// system goes on.
//
// Hits: every graphic with raycastTarget on whose rectangle holds the point, in draw order, top
// first; graphics under a group that does not block raycasts are left out; invisible graphics
// count.

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"

#include <cstdint>
#include <vector>

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Graphic* graphic = nullptr;  // valid until the tree changes
    Vec2 screenPosition;
};

class EventSystem : public Behaviour {
  public:
    EventSystem();
    ~EventSystem() override;

    // The active event system, or nullptr.
    static EventSystem* current();

    // Clears `results` and fills it with every hit at `screenPosition`, top first.
    void RaycastAll(Vec2 screenPosition, std::vector<RaycastResult>& results);
    // Whether any interface element takes part in hits under the pointer now.
    bool IsPointerOverGameObject();
    // The object that took the current press, if the pointer is down.
    GameObject* pressedObject() const { return pressTarget_.Get(); }
    // Whether this frame's press landed on the interface. A click can bring its press and release
    // in one frame, and its button may close or change the interface before the frame's updates
    // run: this still tells them the press was the interface's.
    bool PressLandedOnInterfaceThisFrame() const;

    // Handles this frame's pointer input (the input stage hook calls it).
    void Process();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Press(Vec2 position);
    void Release(Vec2 position);
    void ReleaseWithoutClick();

    Ref<GameObject> pressTarget_;  // receives the pointer-up
    Ref<GameObject> clickTarget_;  // the click handler under the press
    Vec2 pressPosition_;
    bool pressed_ = false;
    std::int64_t interfacePressFrame_ = -1;  // the frame of the last press that hit the interface
    Engine::HookId hook_ = 0;
    std::vector<RaycastResult> hits_;
    std::vector<Canvas*> canvases_;
    std::vector<UiElement> elements_;
};

}  // namespace engine
