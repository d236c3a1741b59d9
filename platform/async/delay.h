#pragma once
// `co_await async::Delay(ms)`: waits that many milliseconds of scaled game time (Time.time), so a
// time scale of 0 holds it. The task resumes in the continuation stage of the first frame whose
// time has reached the end of the wait; waits that end in the same frame resume in the order of
// their end times, then in the order they began. Delay(0) does not wait at all.

#include "async/promise.h"

#include "engine/core/engine.h"

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace async {

// The engine service that keeps the waiting tasks. Made on the first wait; when the engine ends,
// the tasks still waiting are destroyed without resuming.
class DelayRunner final : public engine::EngineService {
  public:
    explicit DelayRunner(engine::Engine& engine);
    ~DelayRunner() override;
    DelayRunner(const DelayRunner&) = delete;
    DelayRunner& operator=(const DelayRunner&) = delete;

    static DelayRunner& Current();

    std::uint64_t Add(double seconds, std::coroutine_handle<> frame, detail::PromiseBase& promise);
    void Cancel(std::uint64_t id);
    std::size_t waitingCount() const { return waiting_.size(); }

  private:
    struct Waiter {
        std::uint64_t id = 0;
        double due = 0.0;
        std::coroutine_handle<> frame;
        detail::PromiseBase* promise = nullptr;
    };
    void ResumeDue();

    engine::Engine& engine_;
    engine::Engine::HookId hook_ = 0;
    std::vector<Waiter> waiting_;   // by end time, then by id
    std::vector<Waiter> resuming_;  // taken out of `waiting_` for this frame's pass
    std::uint64_t nextId_ = 1;
};

class Delay {
  public:
    // ArgumentOutOfRangeException "milliseconds" when negative.
    explicit Delay(int milliseconds);
    ~Delay();
    Delay(const Delay&) = delete;
    Delay& operator=(const Delay&) = delete;

    bool await_ready() const noexcept { return milliseconds_ == 0; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
        static_assert(std::is_base_of_v<detail::PromiseBase, P>,
                      "async::Delay is awaited inside an async::Task; engine routines wait with "
                      "engine::NextFrame");
        Register(frame, frame.promise());
    }
    void await_resume() noexcept { id_ = 0; }

  private:
    void Register(std::coroutine_handle<> frame, detail::PromiseBase& promise);

    int milliseconds_;
    // Lives while this wait is registered: the runner destroys every waiting frame, and so
    // this awaiter, before it goes.
    DelayRunner* runner_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace async
