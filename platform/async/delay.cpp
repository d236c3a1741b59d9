/*
 * Keeps suspended tasks in a list sorted by end time and resumes the due ones from a hook in the
 * continuation stage. Awaiting a Delay registers its frame with the current runner, and destroying
 * the Delay before it resumes withdraws it again.
 */
#include "async/delay.h"

#include "engine/core/time.h"

#include <algorithm>
#include <string>

namespace async {

DelayRunner::DelayRunner(engine::Engine& engine) : engine_(engine) {
    hook_ = engine_.AddStageHook(engine::Stage::Continuations, [this] { ResumeDue(); });
}

DelayRunner::~DelayRunner() {
    engine_.RemoveStageHook(hook_);
    while (!waiting_.empty()) {
        // Popped before cancelling, because destroying the frame runs ~Delay, which calls Cancel
        // and edits this same list.
        Waiter waiter = waiting_.back();
        waiting_.pop_back();
        detail::PromiseBase::CancelChain(*waiter.promise);
    }
}

DelayRunner& DelayRunner::Current() {
    return engine::Engine::Current().Service<DelayRunner>();
}

std::uint64_t DelayRunner::Add(double seconds, std::coroutine_handle<> frame,
                               detail::PromiseBase& promise) {
    Waiter waiter{nextId_++, engine_.time().time + seconds, frame, &promise};
    // Inserts after equal end times, keeping the order in which waits began: with 1.0 and 2.0
    // waiting, another 2.0 goes last.
    auto at = std::upper_bound(waiting_.begin(), waiting_.end(), waiter.due,
                               [](double due, const Waiter& w) { return due < w.due; });
    waiting_.insert(at, waiter);
    return waiter.id;
}

void DelayRunner::Cancel(std::uint64_t id) {
    std::erase_if(waiting_, [id](const Waiter& w) { return w.id == id; });
    for (Waiter& w : resuming_) {
        if (w.id == id) {
            // Cleared rather than erased, so the indices of the running pass stay valid.
            w.frame = {};
        }
    }
}

void DelayRunner::ResumeDue() {
    // The tolerance keeps a rounding error from delaying a wait by a frame.
    const double now = engine_.time().time + engine::kClockTolerance;
    auto end = std::find_if(waiting_.begin(), waiting_.end(),
                            [now](const Waiter& w) { return w.due > now; });
    // Moved out first, so waits begun during this pass are left for a later one.
    resuming_.assign(waiting_.begin(), end);
    waiting_.erase(waiting_.begin(), end);
    // By index: a resumed task may end others (through their owners) and start new waits.
    for (std::size_t i = 0; i < resuming_.size(); ++i) {
        Waiter waiter = resuming_[i];
        if (!waiter.frame) {
            continue;  // destroyed earlier in this pass
        }
        resuming_[i].frame = {};
        // A task whose owner, or an awaiting task's owner, is gone is destroyed instead of
        // resumed.
        if (!waiter.promise->OwnersAlive()) {
            detail::PromiseBase::CancelChain(*waiter.promise);
            continue;
        }
        waiter.frame.resume();
    }
    resuming_.clear();
}

Delay::Delay(int milliseconds) : milliseconds_(milliseconds) {
    if (milliseconds < 0) {
        throw engine::ArgumentOutOfRangeException("milliseconds", std::to_string(milliseconds),
                                                  "A delay is 0 milliseconds or more.");
    }
}

Delay::~Delay() {
    // Ids start at 1, so 0 means not registered; await_resume resets it after a normal wake-up.
    if (id_ != 0 && runner_ != nullptr) {
        runner_->Cancel(id_);  // the frame waiting here is being destroyed
    }
}

void Delay::Register(std::coroutine_handle<> frame, detail::PromiseBase& promise) {
    runner_ = &DelayRunner::Current();
    id_ = runner_->Add(milliseconds_ / 1000.0, frame, promise);
}

}  // namespace async
