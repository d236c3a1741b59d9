/*
 * Turns mouse button 0 into pointer-down, pointer-up and click calls on interface objects. While
 * enabled, a system has an input stage hook that runs Process, and only the current system acts on
 * it. Press raycasts, records the targets and sends the down event; Release clears that record,
 * sends the up event and raycasts again to decide on a click. The raycast buffers are members
 * reused between calls, so hits_ holds only the latest result.
 */
#include "engine/ui/event_system.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine {
namespace {

class EventSystemList final : public EngineService {
  public:
    explicit EventSystemList(Engine&) {}
    std::vector<EventSystem*> systems;  // enabled ones, in the order they were enabled
};

// Collects references rather than raw pointers, because a handler called by Send may destroy a
// later one in the list.
template <class Handler>
void HandlersOn(const GameObject& go, std::vector<Ref<Behaviour>>& out) {
    out.clear();
    for (const auto& component : go.components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (behaviour != nullptr && dynamic_cast<Handler*>(behaviour) != nullptr &&
            behaviour->isActiveAndEnabled()) {
            out.emplace_back(behaviour);
        }
    }
}

// The first object from `go` up through its parents that handles the event.
template <class Handler>
GameObject* HandlerObject(GameObject* go) {
    std::vector<Ref<Behaviour>> found;
    for (Transform* t = go != nullptr ? &go->transform() : nullptr; t != nullptr; t = t->parent()) {
        HandlersOn<Handler>(t->gameObject(), found);
        if (!found.empty()) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* target, const char* hook, Call&& call) {
    if (target == nullptr) {
        return;
    }
    std::vector<Ref<Behaviour>> handlers;
    HandlersOn<Handler>(*target, handlers);
    Engine& engine = Engine::Current();
    for (const Ref<Behaviour>& ref : handlers) {
        // Checked again just before the call, since an earlier handler may have destroyed or
        // disabled this one.
        if (Behaviour* b = ref.Get(); b != nullptr && b->isActiveAndEnabled()) {
            engine.SafeCall(*b, hook, [&] { call(*dynamic_cast<Handler*>(b)); });
        }
    }
}

bool Hits(const UiElement& e, Vec2 point) {
    // Brings the point into the graphic's own units, so a rotated or scaled rectangle needs only a
    // plain containment test.
    Vec2 local = e.localToScreen.Inverse().Apply(point);
    return e.rect.Contains(local) && e.rect.width > 0.0f && e.rect.height > 0.0f;
}

}  // namespace

EventSystem::EventSystem() {
    ComponentRegistry::EnsureRegistered<EventSystem>();
}
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    auto* list = Engine::Current().FindService<EventSystemList>();
    // The system enabled longest is current; when it is disabled, the next in the list takes over.
    return list != nullptr && !list->systems.empty() ? list->systems.front() : nullptr;
}

void EventSystem::OnEnable() {
    Engine& engine = Engine::Current();
    engine.Service<EventSystemList>().systems.push_back(this);
    hook_ = engine.AddStageHook(Stage::Input, [this] { Process(); });
}

void EventSystem::OnDisable() {
    Engine& engine = Engine::Current();
    // The hook captures this, so it must not outlive the enabled state.
    engine.RemoveStageHook(hook_);
    hook_ = 0;
    if (auto* list = engine.FindService<EventSystemList>()) {
        std::erase(list->systems, this);
    }
    // Drops a press in progress: no pointer-up is sent, and the later mouse release is ignored
    // because pressed_ is false.
    ReleaseWithoutClick();
}

void EventSystem::RaycastAll(Vec2 screenPosition, std::vector<RaycastResult>& results) {
    results.clear();
    Canvas::RootCanvasesTopFirst(canvases_);
    for (Canvas* canvas : canvases_) {
        elements_.clear();
        canvas->CollectElements(elements_);
        // Elements come in draw order, so walking backwards yields the top-most first.
        for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
            if (it->blocksRaycasts && it->graphic->raycastTarget && Hits(*it, screenPosition)) {
                results.push_back(
                    {Ref<GameObject>(it->graphic->gameObject()), it->graphic, screenPosition});
            }
        }
    }
}

bool EventSystem::IsPointerOverGameObject() {
    RaycastAll(Input::mousePosition().xy(), hits_);
    return !hits_.empty();
}

void EventSystem::Process() {
    if (current() != this) {
        return;
    }
    Vec2 position = Input::mousePosition().xy();
    if (Input::GetMouseButtonDown(0)) {
        Press(position);
    }
    // Tested after the press, so a press and release within one frame are both handled, in that
    // order.
    if (Input::GetMouseButtonUp(0) && pressed_) {
        Release(position);
    }
}

bool EventSystem::PressLandedOnInterfaceThisFrame() const {
    return interfacePressFrame_ == Time::frameCount();
}

void EventSystem::Press(Vec2 position) {
    RaycastAll(position, hits_);
    if (!hits_.empty()) {
        interfacePressFrame_ = Time::frameCount();
    }
    GameObject* top = hits_.empty() ? nullptr : hits_.front().gameObject.Get();
    GameObject* downTarget = HandlerObject<IPointerDownHandler>(top);
    // Looked up apart from the down handler, because the two may sit on different ancestors of the
    // hit object.
    clickTarget_ = HandlerObject<IPointerClickHandler>(top);
    // Without a down handler, the nearest up handler takes the press and still gets its release.
    pressTarget_ = downTarget != nullptr ? downTarget : HandlerObject<IPointerUpHandler>(top);
    pressPosition_ = position;
    pressed_ = true;
    PointerEventData data{position, position, pressTarget_};
    // Sent last, so that a handler disabling this system clears the finished press state instead
    // of having it overwritten.
    Send<IPointerDownHandler>(downTarget, "OnPointerDown",
                              [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Release(Vec2 position) {
    PointerEventData data{position, pressPosition_, pressTarget_};
    GameObject* pressObject = pressTarget_.Get();
    GameObject* clickObject = clickTarget_.Get();
    // Targets are copied to locals and the state cleared before any handler runs, so handlers
    // already see the press as ended.
    ReleaseWithoutClick();
    Send<IPointerUpHandler>(pressObject, "OnPointerUp",
                            [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (clickObject == nullptr) {
        return;
    }
    // Raycast after the pointer-up, so changes made by its handlers count. Pressing a button's
    // icon and releasing on its label still clicks, since both lead up to the same handler object.
    RaycastAll(position, hits_);
    GameObject* top = hits_.empty() ? nullptr : hits_.front().gameObject.Get();
    if (HandlerObject<IPointerClickHandler>(top) == clickObject) {
        Send<IPointerClickHandler>(clickObject, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
}

void EventSystem::ReleaseWithoutClick() {
    pressed_ = false;
    pressTarget_.Reset();
    clickTarget_.Reset();
}

}  // namespace engine
