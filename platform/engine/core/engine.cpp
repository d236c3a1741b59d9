/*
 * Runs the game loop and the life of the objects in it. Frame advances the clocks, then takes
 * input, scene loads, pending Starts, fixed steps, updates, routines and stage hooks in a fixed
 * order, and ends by freeing what was queued for destruction. Enabling a behaviour puts it in the
 * start queue or the running list, and disabling it takes it out again. Hooks are game code that
 * may destroy, disable or create anything, so the code around them holds Ref handles and checks
 * them again after each call. Deferred work sits in queues that are moved out before being walked.
 */
#include "engine/core/engine.h"

#include "engine/core/time.h"
#include "engine/core/trace.h"

#include <algorithm>
#include <iterator>

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(AppEnvironment environment)
    : trace_(std::make_unique<TraceLog>([this] {
          return TraceClock{time_.frameCount, time_.time, time_.unscaledTime};
      })),
      environment_(std::move(environment)),
      activeScene_(std::make_unique<Scene>("Untitled")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      templateScene_(std::make_unique<Scene>("Templates", true)) {
    if (current_ != nullptr) {
        // A constructor that throws gets no destructor call, so the engine already running keeps
        // its place in current_.
        throw InvalidOperationException("Only one Engine may exist at a time.");
    }
    current_ = this;
}

Engine::~Engine() {
    tearingDown_ = true;
    // Everything still alive gets its OnDisable and OnDestroy, as at app exit.
    for (Scene* scene : {activeScene_.get(), persistentScene_.get(), templateScene_.get()}) {
        // OnDestroy may create new root objects, so each scene is swept again until it is empty,
        // with 8 passes as the limit.
        for (int pass = 0; pass < 8 && scene->rootCount() > 0; ++pass) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (Ref<GameObject> ref(root); ref) {
                    DestroyImmediate(*root);
                }
            }
        }
    }
    // Suspended routines are destroyed while the objects and services they may refer to still
    // exist.
    for (auto* list : {&routines_, &routinesAdded_, &routinesPass_}) {
        for (auto& r : *list) {
            if (r.handle) {
                r.handle.destroy();
            }
        }
        list->clear();
    }
    objects_.clear();
    // Services go last and in reverse order of creation, so a later one can still use an earlier
    // one while it shuts down.
    while (!services_.empty()) {
        services_.pop_back();
    }
    // Cleared at the very end, because the hooks and destructors above may still call Current().
    current_ = nullptr;
}

Engine& Engine::Current() {
    if (current_ == nullptr) {
        throw InvalidOperationException("No Engine is running; create an engine::Engine first.");
    }
    return *current_;
}

// ---------------------------------------------------------------------------------------------
// Errors

void Engine::ReportException(const Component* component, const char* hook,
                             std::exception_ptr error) {
    std::string where = component != nullptr ? fmt::format("{}.{} on '{}'", component->TypeName(),
                                                           hook, component->gameObject().name())
                                             : std::string(hook);
    try {
        // Rethrowing is the way to get at the message inside an exception_ptr; anything not
        // derived from std::exception ends in the second handler.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in {}: {}", where, e.what()));
    } catch (...) {
        Log::Error(fmt::format("Exception in {}: unknown error", where));
    }
}

void Engine::SendCollisionEnter(ScriptBehaviour& target, Collision2D& collision) {
    // The hook is protected and Engine is a friend of ScriptBehaviour, so contacts are delivered
    // through this call.
    SafeCall(target, "OnCollisionEnter2D", [&] { target.OnCollisionEnter2D(collision); });
}

void Engine::SendTriggerEnter(ScriptBehaviour& target, Collider2D& other) {
    SafeCall(target, "OnTriggerEnter2D", [&] { target.OnTriggerEnter2D(other); });
}

// ---------------------------------------------------------------------------------------------
// Objects and lifecycle

GameObject& Engine::CreateObject(std::string name, bool asTemplate) {
    Scene* scene = asTemplate ? templateScene_.get() : activeScene_.get();
    auto go = std::make_unique<GameObject>(std::move(name), scene);
    // Taken before the pointer is moved into objects_; the object itself stays where it is, so the
    // reference remains good.
    GameObject& ref = *go;
    objects_.emplace(ref.id().index, std::move(go));
    scene->AddRoot(ref);
    return ref;
}

void Engine::OnAttached(Component& c) {
    GameObject& go = c.gameObject();
    if (!go.activeInHierarchy()) {
        return;  // its creation step runs at the first activation
    }
    if (activationHold_ > 0) {
        // The whole object is held, not just this component. Several entries for one object do no
        // harm, since awoken_ and enableCalled_ stop a second Activate from repeating a step.
        heldActivations_.emplace_back(go);
        return;
    }
    Ref<Component> self(c);
    EnsureAwake(c);
    // Awake may have destroyed the component or switched its object off, and then OnEnable must
    // not follow.
    if (self && go.activeInHierarchy()) {
        EnableComponent(c);
    }
}

void Engine::EnsureAwake(Component& c) {
    if (c.awoken_) {
        return;
    }
    // Set before the call, so an Awake that causes its own object to be activated again is not
    // entered twice.
    c.awoken_ = true;
    SafeCall(c, "Awake", [&] { c.Awake(); });
}

void Engine::EnableComponent(Component& c) {
    auto* behaviour = dynamic_cast<Behaviour*>(&c);
    // Awake does not depend on the enabled flag, but OnEnable does: a disabled behaviour stops
    // here until it is enabled.
    if (c.enableCalled_ || (behaviour != nullptr && !behaviour->enabled_)) {
        return;
    }
    // Set before the hook, so that a behaviour disabling itself inside OnEnable gets its
    // OnDisable.
    c.enableCalled_ = true;
    Ref<Component> self(c);
    SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
    if (!self || !c.enableCalled_) {
        return;  // disabled or destroyed itself inside OnEnable
    }
    if (auto* mono = dynamic_cast<ScriptBehaviour*>(&c)) {
        // Start runs once in a lifetime. A behaviour enabled again goes straight back to the
        // running list, while a new one waits in the queue, and startQueued_ keeps it from being
        // queued twice.
        if (mono->started_) {
            AddRunning(*mono);
        } else if (!mono->startQueued_) {
            mono->startQueued_ = true;
            startQueue_.emplace_back(*mono);
        }
    }
}

void Engine::DisableComponent(Component& c) {
    if (!c.enableCalled_) {
        return;
    }
    c.enableCalled_ = false;
    if (auto* mono = dynamic_cast<ScriptBehaviour*>(&c)) {
        // Taken off the list before OnDisable runs, so an OnDisable that enables the behaviour
        // again adds a fresh entry that is not removed afterwards.
        RemoveRunning(*mono);
    }
    SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::Activate(GameObject& go) {
    if (!go.IsLive()) {
        return;
    }
    if (activationHold_ > 0) {
        heldActivations_.emplace_back(go);
        return;
    }
    Ref<GameObject> self(go);
    // Index loop: Awake may add components (they run their own steps as they are added).
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        if (!self || !go.activeInHierarchy()) {
            return;
        }
        Component& c = *go.components_[i];
        if (c.destroyQueued_) {
            continue;
        }
        Ref<Component> comp(c);
        EnsureAwake(c);
        if (!self || !comp || !go.activeInHierarchy()) {
            return;
        }
        EnableComponent(c);
    }
    // The children are copied as Refs because their hooks may reparent or destroy siblings, which
    // would change the list being walked.
    std::vector<Ref<GameObject>> children;
    children.reserve(go.transform().childCount());
    for (Transform* child : go.transform().children()) {
        children.emplace_back(child->gameObject());
    }
    for (auto& child : children) {
        if (!self || !go.activeInHierarchy()) {
            return;
        }
        // A child that was moved elsewhere or switched off in the meantime is skipped; its subtree
        // is no longer this call's concern.
        if (child && child->transform().parent() == &go.transform() && child->activeSelf()) {
            Activate(*child);
        }
    }
}

void Engine::Deactivate(GameObject& go) {
    Ref<GameObject> self(go);
    for (std::size_t i = 0; i < go.components_.size() && self; ++i) {
        Component& c = *go.components_[i];
        if (auto* mono = dynamic_cast<ScriptBehaviour*>(&c)) {
            // Routines stop even on a behaviour that is already disabled, where DisableComponent
            // returns early.
            StopRoutines(*mono);
        }
        DisableComponent(c);
    }
    if (!self) {
        return;
    }
    std::vector<Ref<GameObject>> children;
    for (Transform* child : go.transform().children()) {
        children.emplace_back(child->gameObject());
    }
    for (auto& child : children) {
        // A child that is itself switched off was not active before, so its subtree has nothing to
        // undo.
        if (child && child->activeSelf()) {
            Deactivate(*child);
        }
    }
}

void Engine::AddRunning(ScriptBehaviour& b) {
    if (b.runIndex_ >= 0) {
        return;
    }
    // The index makes removal possible without a search. It must match the slot in running_ at all
    // times.
    b.runIndex_ = static_cast<std::int64_t>(running_.size());
    running_.push_back(&b);
}

void Engine::RemoveRunning(ScriptBehaviour& b) {
    if (b.runIndex_ < 0) {
        return;
    }
    // The slot is emptied, not erased, because a walk over running_ may be in progress and later
    // entries must keep their positions. Removing B from [A, B, C] leaves [A, null, C] until
    // CompactRunning makes it [A, C] and changes C's index from 2 to 1.
    running_[static_cast<std::size_t>(b.runIndex_)] = nullptr;
    b.runIndex_ = -1;
    runningHasGaps_ = true;
}

void Engine::CompactRunning() {
    // Moving entries during a walk would make it skip some, so the gaps stay until iterating_ is
    // back at 0.
    if (!runningHasGaps_ || iterating_ > 0) {
        return;
    }
    std::size_t out = 0;
    for (ScriptBehaviour* b : running_) {
        if (b != nullptr) {
            b->runIndex_ = static_cast<std::int64_t>(out);
            // Writing in place works because out never runs ahead of the entry being read.
            running_[out++] = b;
        }
    }
    running_.resize(out);
    runningHasGaps_ = false;
}

std::size_t Engine::runningBehaviourCount() const {
    // Gaps that have not been compacted yet are left out of the count.
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](auto* b) { return b != nullptr; }));
}

void Engine::QueueDestroy(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (go->destroyQueued_) {
            return;
        }
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            throw InvalidOperationException(
                "Destroying the transform component is not allowed; destroy its GameObject "
                "instead.");
        }
        if (c->destroyQueued_) {
            return;
        }
        c->destroyQueued_ = true;
    }
    // Ids are queued instead of pointers, as the object may be gone by the time of the flush.
    destroyQueue_.push_back(object.id());
}

void Engine::DestroyImmediate(GameObject& go) {
    Ref<GameObject> self(go);
    DestroyTree(go);
    // An OnDestroy hook may itself have destroyed this object, in which case there is nothing left
    // to free.
    if (self) {
        FreeTree(go);
    }
}

void Engine::DestroyTree(GameObject& go) {
    Ref<GameObject> self(go);
    // Marked first, so a Destroy call on this object from one of the hooks below is ignored.
    go.destroyQueued_ = true;
    if (go.IsLive() && go.activeInHierarchy()) {
        Deactivate(go);
    }
    if (!self) {
        return;
    }
    // OnDestroy for every component that was created, parent before children.
    std::vector<Ref<Component>> awoken;
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyQueued_ = true;
        for (auto& c : g->components_) {
            if (c->awoken_) {
                awoken.emplace_back(*c);
            }
        }
        const auto& kids = g->transform().children();
        // The stack hands back the last entry first, so children A, B are pushed as B, A and
        // visited as A, B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            stack.push_back(&(*it)->gameObject());
        }
    }
    for (auto& ref : awoken) {
        if (Component* c = ref.Get()) {
            if (auto* mono = dynamic_cast<ScriptBehaviour*>(c)) {
                // Covers routines on inactive objects and those started by an OnDisable or
                // OnDestroy that ran just before.
                StopRoutines(*mono);
            }
            SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
}

void Engine::FreeTree(GameObject& go) {
    go.transform().DetachFromParent();
    // Children are freed from the current tree, so anything moved away inside OnDestroy lives on.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        for (Transform* child : g->transform().children()) {
            stack.push_back(&child->gameObject());
        }
    }
    // Parents were recorded ahead of their children, so walking backwards frees the deepest
    // objects first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* g = *it;
        for (auto& c : g->components_) {
            if (auto* mono = dynamic_cast<ScriptBehaviour*>(c.get())) {
                // running_ holds raw pointers, so each one must be cleared before its behaviour is
                // freed.
                RemoveRunning(*mono);
            }
        }
        // By now the children are freed and the list points at dead transforms, so the links are
        // cut before this object goes too.
        g->transform().children_.clear();
        g->transform().parent_ = nullptr;
        objects_.erase(g->id().index);
    }
}

void Engine::DestroyComponentNow(Component& c) {
    Ref<Component> self(c);
    if (auto* mono = dynamic_cast<ScriptBehaviour*>(&c)) {
        StopRoutines(*mono);
    }
    DisableComponent(c);
    // A component that never woke is removed without an OnDestroy.
    if (self && c.awoken_) {
        SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    if (!self) {
        return;
    }
    if (auto* mono = dynamic_cast<ScriptBehaviour*>(&c)) {
        // Does nothing unless a hook enabled the component again after DisableComponent took it
        // off the list.
        RemoveRunning(*mono);
    }
    auto& list = c.gameObject().components_;
    // Searched for only now, since the hooks may have added or removed components and shifted the
    // positions. After the erase, c must not be touched.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        list.erase(it);
    }
}

void Engine::FlushDestroys() {
    // An OnDestroy may queue further objects, which the next pass handles. Whatever is left after
    // 64 passes stays queued for the next flush.
    for (int pass = 0; pass < 64 && !destroyQueue_.empty(); ++pass) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : queue) {
            Object* object = Object::Find(id);
            // dynamic_cast of a null pointer gives null, so an id that no longer resolves falls
            // through both branches.
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                DestroyImmediate(*go);
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                DestroyComponentNow(*c);
            }
        }
    }
}

Engine::ActivationScope::ActivationScope(Engine& engine) : engine_(engine) {
    // Scopes may nest; while the count is above 0, Activate and OnAttached only record the object.
    ++engine_.activationHold_;
}

Engine::ActivationScope::~ActivationScope() {
    engine_.LeaveActivationScope();
}

void Engine::LeaveActivationScope() {
    if (--activationHold_ > 0) {
        return;
    }
    // Moved out with the count already at 0, so activations caused by the hooks below run at once
    // instead of joining this list.
    auto held = std::move(heldActivations_);
    heldActivations_.clear();
    for (auto& ref : held) {
        // An object destroyed or switched off while it was held gets no hooks now.
        if (GameObject* go = ref.Get(); go != nullptr && go->activeInHierarchy()) {
            Activate(*go);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The frame

void Engine::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // rejected too.
    if (!(scale >= 0.0f) || scale > 100.0f) {
        throw ArgumentOutOfRangeException("timeScale", fmt::format("{}", scale),
                                          "The time scale must be between 0 and 100.");
    }
    time_.timeScale = scale;
}

Engine::HookId Engine::AddStageHook(Stage stage, std::function<void()> hook, int order) {
    HookId id = nextHookId_++;
    // A hook added while hooks run waits for the walk to end, so the list it walks stays put.
    (runningHooks_ > 0 ? addedHooks_ : hooks_).push_back({id, stage, order, std::move(hook)});
    if (runningHooks_ == 0) {
        SortHooks();
    }
    return id;
}

void Engine::RemoveStageHook(HookId id) {
    // A hook still waiting to join is not part of the walk, so it can be erased right away. One in
    // hooks_ is only marked, and erased once no walk is running.
    std::erase_if(addedHooks_, [id](const Hook& h) { return h.id == id; });
    for (Hook& h : hooks_) {
        if (h.id == id) {
            h.removed = true;
        }
    }
    if (runningHooks_ == 0) {
        std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
    }
}

void Engine::SortHooks() {
    // The sort is stable, so hooks with equal stage and order run in the order they were added.
    std::stable_sort(hooks_.begin(), hooks_.end(), [](const Hook& a, const Hook& b) {
        return a.stage != b.stage ? a.stage < b.stage : a.order < b.order;
    });
}

void Engine::RunHooks(Stage stage) {
    // No copy of the list: it does not change during the walk. Hooks added meanwhile join at
    // the end of it; one removed meanwhile is not called again.
    ++runningHooks_;
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        Hook& h = hooks_[i];
        if (h.stage != stage || h.removed) {
            continue;
        }
        try {
            h.fn();
        } catch (...) {
            ReportException(nullptr, "engine stage hook", std::current_exception());
        }
    }
    if (--runningHooks_ == 0) {
        std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
        if (!addedHooks_.empty()) {
            std::move(addedHooks_.begin(), addedHooks_.end(), std::back_inserter(hooks_));
            addedHooks_.clear();
            SortHooks();
        }
    }
}

void Engine::Frame(double unscaledDelta) {
    unscaledDelta = std::max(0.0, unscaledDelta);
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaledDelta;
    time_.unscaledTime += unscaledDelta;
    // Only scaled time is capped. With a delta of 0.5, a maximum of 0.1 and a time scale of 2,
    // time moves by 0.2 while unscaledTime moves by the full 0.5. While covered, scaled time
    // stands still.
    double scaled =
        covered_ ? 0.0 : std::min(unscaledDelta, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaled;
    time_.time += scaled;

    ProcessInput();
    RunHooks(Stage::Input);
    ProcessSceneLoads();
    // Comes after the scene loads and before the steps and updates, so behaviours loaded this
    // frame have had their Start before their first Update.
    RunPendingStarts();
    RunFixedSteps();
    RunUpdates();
    RunRoutines(ResumePoint::NextFrame);
    RunHooks(Stage::Continuations);
    RunHooks(Stage::Tweens);
    RunHooks(Stage::Render);
    RunRoutines(ResumePoint::EndOfFrame);
    RunHooks(Stage::EndOfFrame);
    // Destruction waits until here, so an object passed to Destroy earlier in the frame stays
    // valid for the remaining stages.
    FlushDestroys();
    CompactRunning();
}

void Engine::ProcessInput() {
    InputState& in = input_;
    // The down and up flags and the Ended phase last for one frame: they are set from the queue
    // below and dropped at the start of the next call.
    in.buttonDown = false;
    in.buttonUp = false;
    std::erase_if(in.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : in.touches) {
        t.phase = TouchPhase::Stationary;
    }
    for (const PointerEvent& ev : in.queue) {
        bool primary = true;
        if (ev.touch) {
            auto it = std::find_if(in.touches.begin(), in.touches.end(),
                                   [&](const Touch& t) { return t.fingerId == ev.fingerId; });
            if (ev.kind == PointerEvent::Kind::Down) {
                if (!in.multiTouch && !in.touches.empty()) {
                    continue;  // only one finger counts with multi-touch off
                }
                if (it == in.touches.end()) {
                    in.touches.push_back({ev.fingerId, ev.position, TouchPhase::Began});
                    it = in.touches.end() - 1;
                }
            } else if (it == in.touches.end()) {
                continue;  // a finger we are not tracking
            } else {
                it->position = ev.position;
                it->phase =
                    ev.kind == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Moved;
            }
            // The first tracked finger also drives the pointer position and button; other fingers
            // only update their touch entry. Events that are not touches count as primary.
            primary = it == in.touches.begin();
        }
        if (!primary) {
            continue;
        }
        in.position = ev.position;
        // A second Down without an Up between them is ignored. A Down and an Up in the same queue
        // leave button false but both buttonDown and buttonUp true, so a quick tap is not lost.
        if (ev.kind == PointerEvent::Kind::Down && !in.button) {
            in.button = true;
            in.buttonDown = true;
        } else if (ev.kind == PointerEvent::Kind::Up && in.button) {
            in.button = false;
            in.buttonUp = true;
        }
    }
    in.queue.clear();
}

void Engine::RunPendingStarts() {
    // A Start may create behaviours that need one too, and they get it in the next pass of the
    // same frame.
    for (int pass = 0; !startQueue_.empty(); ++pass) {
        if (pass == 1000) {
            Log::Warning(
                "Start steps keep creating objects that need a Start; the rest waits for "
                "the next frame.");
            return;
        }
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : queue) {
            ScriptBehaviour* b = ref.Get();
            if (b == nullptr) {
                continue;
            }
            b->startQueued_ = false;
            if (b->started_ || !b->enableCalled_) {
                continue;  // a disabled behaviour is queued again when it is enabled
            }
            b->started_ = true;
            SafeCall(*b, "Start", [&] { b->Start(); });
            // Start may have destroyed or disabled the behaviour, and then it must not enter the
            // running list.
            if (ref && b->enableCalled_) {
                AddRunning(*b);
            }
        }
    }
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    // Steps are taken until fixedTime has caught up with time. From 0, with a step of 0.02, a time
    // of 0.05 and a tolerance under 0.01, it runs at 0.02 and 0.04 and keeps the remainder for
    // later frames. The tolerance lets a step through that rounding would otherwise delay.
    while (time_.fixedTime + step <= time_.time + kClockTolerance) {
        time_.fixedTime += step;
        time_.inFixedStep = true;
        ++iterating_;
        // The size is fixed before the walk, so behaviours added during it begin with the next
        // one. Reading each slot afresh skips those removed meanwhile.
        std::size_t n = running_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (ScriptBehaviour* b = running_[i]) {
                SafeCall(*b, "FixedUpdate", [b] { b->FixedUpdate(); });
            }
        }
        --iterating_;
        RunHooks(Stage::FixedStep);
        time_.inFixedStep = false;
    }
}

void Engine::RunUpdates() {
    ++iterating_;
    // As in the fixed steps, additions wait for the next walk and removed entries show up as null.
    std::size_t n = running_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (ScriptBehaviour* b = running_[i]) {
            SafeCall(*b, "Update", [b] { b->Update(); });
        }
    }
    --iterating_;
    CompactRunning();
}

void Engine::SetCovered(bool covered) {
    if (covered == covered_) {
        return;
    }
    covered_ = covered;
    // By index: a service may make another while it hears.
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].second->OnCoveredChanged(covered);
    }
}

void Engine::SetFocus(bool focused) {
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    // Collected up front as Refs, because a callback may destroy other targets. Whether a target
    // is enabled is checked at the moment of sending.
    std::vector<Ref<ScriptBehaviour>> targets;
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            std::vector<ScriptBehaviour*> found;
            root->GetComponentsInChildren(found);
            targets.insert(targets.end(), found.begin(), found.end());
        }
    }
    auto send = [&](auto&& call) {
        for (auto& ref : targets) {
            if (ScriptBehaviour* b = ref.Get(); b != nullptr && b->enableCalled_) {
                call(*b);
            }
        }
    };
    // Losing focus sends the focus call to all targets before the first pause call; regaining it
    // mirrors that order, so resuming comes before focus.
    if (!focused) {
        send([&](ScriptBehaviour& b) {
            SafeCall(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(false); });
        });
        send([&](ScriptBehaviour& b) {
            SafeCall(b, "OnApplicationPause", [&] { b.OnApplicationPause(true); });
        });
    } else {
        send([&](ScriptBehaviour& b) {
            SafeCall(b, "OnApplicationPause", [&] { b.OnApplicationPause(false); });
        });
        send([&](ScriptBehaviour& b) {
            SafeCall(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(true); });
        });
    }
}

// ---------------------------------------------------------------------------------------------

void Destroy(GameObject& go) {
    // Only queues the object; its OnDisable and OnDestroy run when the queue is flushed.
    Engine::Current().QueueDestroy(go);
}
void Destroy(Component& component) {
    Engine::Current().QueueDestroy(component);
}

}  // namespace engine
