#pragma once
// The engine context and its player loop. One Engine exists at a time (tests make a fresh one per
// case); the static facades (Time, Input, Screen, SceneManager, ...) read the current one.
//
// Frame order:
//   input -> scene activations -> pending Starts -> zero or more fixed steps at 50 Hz
//   (FixedUpdate, then the FixedStep hooks: physics step and contact callbacks) -> Update ->
//   continuations (routines, then Continuations hooks: delays) -> Tweens hooks -> Render hooks ->
//   end-of-frame routines and EndOfFrame hooks -> deferred destroys.
// Everything runs on the one main thread.

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class TraceLog;

enum class Stage { Input, FixedStep, Continuations, Tweens, Render, EndOfFrame };

// A per-engine subsystem (physics world, tween runner, renderer, ...). Made on first use by
// Engine::Service<T>(); destroyed when the engine ends, after every object is gone and in the
// reverse order of creation.
class EngineService {
  public:
    virtual ~EngineService() = default;
    // The app was covered by another app's full-screen view, or uncovered (Engine::SetCovered).
    virtual void OnCoveredChanged(bool covered) { (void)covered; }
};

struct TimeState {
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

struct InputState {
    bool buttonDown = false;  // pressed this frame
    bool button = false;      // held
    bool buttonUp = false;    // released this frame
    Vec2 position;
    bool multiTouch = true;
    std::vector<Touch> touches;
    std::vector<PointerEvent> queue;
};

class Engine {
  public:
    explicit Engine(AppEnvironment environment = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();  // InvalidOperationException when there is none
    static Engine* CurrentOrNull() { return current_; }

    // Runs one frame that took `unscaledDelta` seconds of real (or virtual) time.
    void Frame(double unscaledDelta);
    // The app gaining or losing focus; losing focus also pauses it, as on a phone.
    void SetFocus(bool focused);
    bool focused() const { return focused_; }
    // Another app's full-screen view (an ad) covers the game, as a phone pauses the app behind
    // it: while covered the game clock holds (no scaled time, so no physics steps, scaled tweens
    // or delays) and every service hears of it (the audio holds its sounds); frames, input and
    // the unscaled clock go on, for the view's own timing.
    void SetCovered(bool covered);
    bool covered() const { return covered_; }

    using HookId = int;
    // Module hooks run at their stage in the order of `order`, then of registration.
    HookId AddStageHook(Stage stage, std::function<void()> hook, int order = 0);
    void RemoveStageHook(HookId id);

    // The engine's one instance of a service type, made on first use (T needs a constructor
    // taking Engine&). Not during engine teardown.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    // Read-only: the clocks move only with Frame, the time scale only through SetTimeScale
    // (checked), and input only through queued events.
    const TimeState& time() const { return time_; }
    const InputState& input() const { return input_; }
    // ArgumentOutOfRangeException unless 0 <= scale <= 100.
    void SetTimeScale(float scale);
    void SetMultiTouchEnabled(bool enabled) { input_.multiTouch = enabled; }
    // Applied at the next input stage, in order.
    void QueuePointerEvent(const PointerEvent& event) { input_.queue.push_back(event); }
    // Tests only: the input state set directly, for what no event can say (a finger that the
    // platform stopped reporting without a lift).
    InputState& inputForTesting() { return input_; }
    AppEnvironment& environment() { return environment_; }
    Random::Generator& random() { return random_; }
    // This engine's own trace (engine/core/trace.h); it outlives every object and service, so
    // their last events are written, and closes its file when the engine ends.
    TraceLog& trace() { return *trace_; }

    // Calls `fn` for a component's hook; an exception is logged with the component's name and
    // swallowed so the frame goes on.
    template <class F>
    void SafeCall(const Component& component, const char* hook, F&& fn);
    void ReportException(const Component* component, const char* hook, std::exception_ptr error);

    // For the physics module: contact callbacks, with SafeCall.
    void SendCollisionEnter(ScriptBehaviour& target, Collision2D& collision);
    void SendTriggerEnter(ScriptBehaviour& target, Collider2D& other);

    // Object world.
    GameObject& CreateObject(std::string name, bool asTemplate);
    void QueueDestroy(Object& object);
    void DestroyImmediate(GameObject& go);
    std::size_t objectCount() const { return objects_.size(); }
    std::size_t runningBehaviourCount() const;

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    Scene& templateScene() { return *templateScene_; }

    // Holds activation (Awake/OnEnable) of objects made inside, until the outermost scope ends.
    class ActivationScope {
      public:
        explicit ActivationScope(Engine& engine);
        ~ActivationScope();
        ActivationScope(const ActivationScope&) = delete;
        ActivationScope& operator=(const ActivationScope&) = delete;

      private:
        Engine& engine_;
    };

  private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class ScriptBehaviour;
    friend class SceneManager;
    friend void detail::SuspendCurrentRoutine(ResumePoint point);
    friend GameObject& Instantiate(const GameObject&, Transform*, bool);

    struct Hook {
        HookId id;
        Stage stage;
        int order;
        std::function<void()> fn;
        bool removed = false;
    };
    struct RunningRoutine {
        Routine::Handle handle;
        Ref<ScriptBehaviour> owner;
        ResumePoint point = ResumePoint::NextFrame;
        std::int64_t readyFrame = 0;
        bool stopped = false;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        std::int64_t requestFrame = 0;
    };

    // Lifecycle.
    void Activate(GameObject& go);  // go became active in the hierarchy
    void Deactivate(GameObject& go);
    void EnsureAwake(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void OnAttached(Component& c);  // a component was added to a live object
    void AddRunning(ScriptBehaviour& b);
    void RemoveRunning(ScriptBehaviour& b);
    void DestroyTree(GameObject& go);
    void DestroyComponentNow(Component& c);
    void FreeTree(GameObject& go);

    // Frame stages.
    void ProcessInput();
    void ProcessSceneLoads();
    void RunPendingStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunRoutines(ResumePoint point);
    void RunHooks(Stage stage);
    void SortHooks();
    void FlushDestroys();
    void CompactRunning();

    // Routines.
    void StartRoutine(ScriptBehaviour& owner, Routine routine);
    void StopRoutines(const ScriptBehaviour& owner);
    void ResumeRoutine(RunningRoutine routine);

    // Scenes.
    void ActivateScene(const std::string& name);
    void UnloadScene(Scene& scene);
    void BuildScene(const std::string& name);
    void LeaveActivationScope();

    static Engine* current_;

    std::unique_ptr<TraceLog> trace_;  // first: destroyed last
    AppEnvironment environment_;
    TimeState time_;
    InputState input_;
    Random::Generator random_;
    bool focused_ = true;
    bool covered_ = false;

    std::unordered_map<std::uint32_t, std::unique_ptr<GameObject>> objects_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> templateScene_;
    std::unordered_map<std::string, SceneManager::SceneBuilder> sceneBuilders_;
    std::vector<PendingLoad> pendingLoads_;

    std::vector<ScriptBehaviour*> running_;  // started, active and enabled; nullptr = removed
    bool runningHasGaps_ = false;
    int iterating_ = 0;
    std::vector<Ref<ScriptBehaviour>> startQueue_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<RunningRoutine> routines_;
    std::vector<RunningRoutine> routinesAdded_;
    std::vector<RunningRoutine> routinesPass_;  // the list being resumed right now
    RunningRoutine* resuming_ = nullptr;

    int activationHold_ = 0;
    std::vector<Ref<GameObject>> heldActivations_;

    std::vector<Hook> hooks_;
    std::vector<Hook> addedHooks_;  // added while hooks run
    int runningHooks_ = 0;
    HookId nextHookId_ = 1;

    std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
    bool tearingDown_ = false;
};

template <class T>
T& Engine::Service() {
    static_assert(std::is_base_of_v<EngineService, T>);
    if (T* found = FindService<T>()) {
        return *found;
    }
    if (tearingDown_) {
        throw InvalidOperationException("Engine services cannot be made while the engine ends.");
    }
    auto service = std::make_unique<T>(*this);
    T& ref = *service;
    services_.emplace_back(std::type_index(typeid(T)), std::move(service));
    return ref;
}

template <class T>
T* Engine::FindService() const {
    for (const auto& [type, service] : services_) {
        if (type == std::type_index(typeid(T))) {
            return static_cast<T*>(service.get());
        }
    }
    return nullptr;
}

// Clones `original` and its whole tree. References between objects inside the tree point into the
// clone; references to outside objects are kept. The clone's Awake/OnEnable steps run before this
// returns (when it is active); its Start runs before its first Update.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject& Instantiate(const GameObject& original, Vec3 position, float rotationZ,
                        Transform* parent = nullptr);
// Clones the component's object and returns the matching component of the clone.
template <class T>
T& Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false);

// Deferred to the end of the frame; the object keeps working until then. Handles read empty
// afterwards. Destroying a Transform is refused (destroy its GameObject).
void Destroy(GameObject& go);
void Destroy(Component& component);

template <class F>
void Engine::SafeCall(const Component& component, const char* hook, F&& fn) {
    try {
        fn();
    } catch (...) {
        ReportException(&component, hook, std::current_exception());
    }
}

namespace detail {
Component& MatchingComponent(const GameObject& original, const Component& component,
                             GameObject& clone);
}

template <class T>
T& Instantiate(const T& original, Transform* parent, bool worldPositionStays) {
    static_assert(std::is_base_of_v<Component, T>);
    GameObject& clone = Instantiate(original.gameObject(), parent, worldPositionStays);
    return static_cast<T&>(detail::MatchingComponent(original.gameObject(), original, clone));
}

}  // namespace engine
