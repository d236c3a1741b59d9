#pragma once
// The non-template half of a task's coroutine state: who awaits it, who holds it, its owner and
// its error. Internal to the async library.

#include "engine/core/object.h"

#include <coroutine>
#include <exception>
#include <type_traits>

namespace async::detail {

class TaskBase;

class PromiseBase {
  public:
    PromiseBase() = default;
    // A member coroutine of an engine object, or a coroutine whose first parameter is one, is
    // owned by that object.
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&... /*rest*/) {
        if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<First>>) {
            owner_ = first.id();
        }
    }
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    // False when this task's owner, or the owner of any task awaiting it, is gone.
    bool OwnersAlive() const;
    // Destroys the whole chain of tasks awaiting each other that this one belongs to, without
    // running any more of them. A Task handle holding the outermost one reads empty afterwards.
    static void CancelChain(PromiseBase& member);
    // Logs the error when nobody ever looked at it.
    void ReportIfUnobserved();

    void SetOwner(engine::ObjectId owner) { owner_ = owner; }
    bool done() const { return done_; }

  protected:
    friend class TaskBase;
    template <class T>
    friend class TaskAwaiter;
    friend struct FinalAwaiter;

    // Where control goes when the task ends: the awaiting task, or nowhere.
    std::coroutine_handle<> OnFinalSuspend() noexcept;
    void RethrowIfFailed() {
        observed_ = true;
        if (error_) {
            std::rethrow_exception(error_);
        }
    }

    std::coroutine_handle<> self_;
    std::coroutine_handle<> continuation_;
    PromiseBase* awaiter_ = nullptr;  // the promise of the task awaiting this one
    TaskBase* holder_ = nullptr;      // the Task handle holding this frame, if any
    std::exception_ptr error_;
    bool observed_ = false;
    bool done_ = false;
    engine::ObjectId owner_;
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
        return frame.promise().OnFinalSuspend();
    }
    void await_resume() const noexcept {}
};

// The movable handle part of Task<T>: it holds the frame while it lives. Dropping a handle of a
// running task lets the task run on by itself; it frees itself when it ends.
class TaskBase {
  public:
    TaskBase(TaskBase&& other) noexcept;
    TaskBase& operator=(TaskBase&& other) noexcept;
    TaskBase(const TaskBase&) = delete;
    TaskBase& operator=(const TaskBase&) = delete;
    ~TaskBase() { Release(); }

    // False for an empty handle: default-made, moved from, or its task ended with its owner.
    bool valid() const { return static_cast<bool>(frame_); }
    bool done() const { return frame_ && promise_->done(); }
    // The task is ended at its next resumption once `owner` is destroyed.
    void SetOwner(const engine::Object& owner);

  protected:
    friend class PromiseBase;
    TaskBase() = default;
    TaskBase(std::coroutine_handle<> frame, PromiseBase& promise);
    void Release() noexcept;

    std::coroutine_handle<> frame_;
    PromiseBase* promise_ = nullptr;
};

}  // namespace async::detail
