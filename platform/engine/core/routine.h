#pragma once
// Routines: C++20 coroutines resumed by the engine's player loop, owned by a ScriptBehaviour.
//   engine::Routine Fade() { while (...) { ...; co_await engine::NextFrame{}; } }
//   StartRoutine(Fade());
// `co_await NextFrame{}` resumes in the continuation stage of the next frame; `co_await
// EndOfFrame{}` resumes after this frame's render. A routine stops when its owner is deactivated
// or destroyed; an exception escaping it is logged.

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Routine {
  public:
    struct promise_type {
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

  private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

enum class ResumePoint { NextFrame, EndOfFrame };

namespace detail {
// Records where the running routine asked to be resumed.
void SuspendCurrentRoutine(ResumePoint point);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const {
        detail::SuspendCurrentRoutine(ResumePoint::NextFrame);
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const {
        detail::SuspendCurrentRoutine(ResumePoint::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
