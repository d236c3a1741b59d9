// The engine's routines: started, resumed at their resume point each frame, stopped with their
// owner.
#include "engine/core/engine.h"

namespace engine {

// Resumes the routine once before returning, so its code up to the first await runs inside the
// caller's own call.
void Engine::StartRoutine(ScriptBehaviour& owner, Routine routine) {
    if (!routine.valid()) {
        throw NullReferenceException("StartRoutine was given an empty routine.");
    }
    if (!owner.gameObject().activeInHierarchy() || !owner.gameObject().IsLive()) {
        throw InvalidOperationException("Routine couldn't be started because the game object '" +
                                        owner.gameObject().name() + "' is inactive.");
    }
    ResumeRoutine(RunningRoutine{routine.Release(), Ref<ScriptBehaviour>(owner)});
}

void Engine::ResumeRoutine(RunningRoutine routine) {
    // A running routine may start another, so the outer pointer is saved and put back. `resuming_`
    // points at this local copy, through which SuspendCurrentRoutine and StopRoutines reach the
    // routine while it runs.
    RunningRoutine* outer = resuming_;
    resuming_ = &routine;
    routine.handle.resume();
    resuming_ = outer;
    // A routine stopped by its own code still runs on to its next suspension; its frame is
    // destroyed only here, once control has left it.
    if (routine.handle.done() || routine.stopped) {
        if (auto error = routine.handle.promise().error) {
            ScriptBehaviour* owner = routine.owner.Get();
            ReportException(owner, "routine", error);
        }
        routine.handle.destroy();
        return;
    }
    routinesAdded_.push_back(routine);
}

void Engine::StopRoutines(const ScriptBehaviour& owner) {
    // Only marks entries; RunRoutines destroys their frames when it next reaches them.
    for (auto* list : {&routines_, &routinesAdded_, &routinesPass_}) {
        for (auto& r : *list) {
            if (r.owner.id() == owner.id()) {
                r.stopped = true;
            }
        }
    }
    if (resuming_ != nullptr && resuming_->owner.id() == owner.id()) {
        resuming_->stopped = true;
    }
}

void Engine::RunRoutines(ResumePoint point) {
    routines_.insert(routines_.end(), routinesAdded_.begin(), routinesAdded_.end());
    routinesAdded_.clear();
    // The pass walks a member list so that StopRoutines can still mark entries not yet reached.
    routinesPass_ = std::move(routines_);
    routines_.clear();
    for (std::size_t i = 0; i < routinesPass_.size(); ++i) {
        RunningRoutine r = routinesPass_[i];
        routinesPass_[i].handle = {};  // owned by `r` from here on
        ScriptBehaviour* owner = r.owner.Get();
        bool ownerGone = owner == nullptr || !owner->gameObject().activeInHierarchy();
        if (r.stopped || ownerGone) {
            r.handle.destroy();
            continue;
        }
        if (r.point != point || r.readyFrame > time_.frameCount) {
            routinesAdded_.push_back(r);
            continue;
        }
        ResumeRoutine(r);
    }
    routinesPass_.clear();
    // Holds both the routines still waiting and those started or suspended during the pass; none
    // of the latter was resumed again in it.
    routines_ = std::move(routinesAdded_);
    routinesAdded_.clear();
}

namespace detail {
void SuspendCurrentRoutine(ResumePoint point) {
    Engine& engine = Engine::Current();
    if (engine.resuming_ == nullptr) {
        throw InvalidOperationException(
            "NextFrame and EndOfFrame can only be awaited inside a routine started with "
            "StartRoutine.");
    }
    engine.resuming_->point = point;
    // Awaited in frame 10, NextFrame is ready from frame 11, while EndOfFrame is ready in frame 10
    // if that pass is still to come.
    engine.resuming_->readyFrame =
        point == ResumePoint::NextFrame ? engine.time_.frameCount + 1 : engine.time_.frameCount;
}
}  // namespace detail

}  // namespace engine
