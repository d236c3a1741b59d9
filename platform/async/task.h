#pragma once
// Tasks: C++20 coroutines that wait on the engine's player loop.
//
//   async::Task<void> GameManager::GameWin() {
//       status = Win;
//       co_await async::Delay(1000);  // one second of scaled game time; the caller goes on
//       PlayerData::AddCoins(100);
//   }
//   GameWin();  // runs up to its first wait and returns; the rest runs a second later
//
// A task starts at once and runs until it first waits. Awaiting code resumes on the main thread,
// in the engine's continuation stage between Update and the tween stage. A task may `co_await`
// another task (move it in: `co_await std::move(task)` or a call) for its value or its error.
//
// Errors: an exception that leaves a task goes to its awaiter; a task nobody awaits logs it with
// engine::Log::Error when it ends (or when its last handle is dropped, if it is held).
//
// Owners: a member coroutine of an engine object (a component, a GameObject), or a coroutine
// whose first parameter is one, is owned by that object; SetOwner names another. When an owner is
// destroyed, its task (and the chain of tasks awaiting it) is not resumed again: the frames are
// destroyed, their locals' destructors run, and no more of their code does.
//
// Main thread only. Tasks only await tasks and async::Delay; engine routines use engine::Routine.

#include "async/promise.h"

#include "engine/core/exceptions.h"

#include <optional>
#include <utility>

namespace async {

template <class T = void>
class Task;

namespace detail {

template <class T>
class Promise : public PromiseBase {
  public:
    using PromiseBase::PromiseBase;
    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    template <class U>
    void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    T TakeResult() {
        RethrowIfFailed();
        return std::move(*value_);
    }

  private:
    std::optional<T> value_;
};

template <>
class Promise<void> : public PromiseBase {
  public:
    using PromiseBase::PromiseBase;
    Task<void> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void TakeResult() { RethrowIfFailed(); }
};

// Owns the awaited task for the length of the await, so that destroying the awaiting frame
// destroys the awaited one too.
template <class T>
class TaskAwaiter {
  public:
    explicit TaskAwaiter(Task<T>&& task) : task_(std::move(task)) {}

    bool await_ready() const {
        if (!task_.valid()) {
            throw engine::InvalidOperationException(
                "This task handle is empty: it was moved from, already awaited, or its task "
                "ended with its owner.");
        }
        return task_.done();
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        static_assert(std::is_base_of_v<PromiseBase, P>,
                      "async::Task is awaited inside another async::Task");
        Promise<T>& promise = task_.promise();
        promise.continuation_ = awaiting;
        promise.awaiter_ = &awaiting.promise();
    }
    T await_resume() { return task_.promise().TakeResult(); }

  private:
    Task<T> task_;
};

}  // namespace detail

template <class T>
class Task : public detail::TaskBase {
  public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    detail::TaskAwaiter<T> operator co_await() && {
        return detail::TaskAwaiter<T>(std::move(*this));
    }

  private:
    friend class detail::Promise<T>;
    friend class detail::TaskAwaiter<T>;
    explicit Task(std::coroutine_handle<promise_type> frame) : TaskBase(frame, frame.promise()) {}
    promise_type& promise() const { return *static_cast<promise_type*>(promise_); }
};

namespace detail {

template <class T>
Task<T> Promise<T>::get_return_object() {
    auto frame = std::coroutine_handle<Promise<T>>::from_promise(*this);
    self_ = frame;
    return Task<T>(frame);
}

inline Task<void> Promise<void>::get_return_object() {
    auto frame = std::coroutine_handle<Promise<void>>::from_promise(*this);
    self_ = frame;
    return Task<void>(frame);
}

}  // namespace detail
}  // namespace async
