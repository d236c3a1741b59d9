/*
 * Drives coroutine tasks frame by frame and checks when they resume, what they hand on and when
 * they are dropped. Calling a task runs it at once up to its first Delay; the caller then goes on,
 * and the engine's frames resume the rest when enough scaled game time has passed. A result or
 * error goes to an awaiting task, while an error with no awaiter comes out as an error log, which
 * the fixture collects. A task whose owner or engine is gone is destroyed without running further.
 */
#include "async/task.h"
#include "async/delay.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class AsyncTest : public ::testing::Test {
  protected:
    AsyncTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& e) {
            if (e["type"] == "log" && e["level"] == "error") {
                errors_.push_back(e["message"].get<std::string>());
            }
        });
    }
    // The listener goes first: `errors_` is declared after the engine and so destroyed before it,
    // and an error logged while the engine shuts down would otherwise be written to a dead vector.
    ~AsyncTest() override {
        engine::Trace::RemoveListener(listener_);
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    }

    void Run(int frames, double dt = 0.05) {
        for (int i = 0; i < frames; ++i) {
            engine_.Frame(dt);
        }
    }

    std::unique_ptr<engine::Engine> engineHolder_ = std::make_unique<engine::Engine>();
    // Bound once, to the first engine. A test that resets the holder must not call Run afterwards,
    // even after putting a new engine in.
    engine::Engine& engine_ = *engineHolder_;
    std::vector<std::string> errors_;

  private:
    int listener_ = 0;
};

// `name` is taken by value because the coroutine outlives the call that starts it; `log` is a
// reference and must outlive the wait. The mark carries the frame of resumption: 500 ms at 0.05 s
// a frame gives "a@10".
async::Task<void> WaitThenMark(int ms, std::vector<std::string>& log, std::string name) {
    co_await async::Delay(ms);
    log.push_back(name + "@" + std::to_string(engine::Time::frameCount()));
}

TEST_F(AsyncTest, TheCallerGoesOnAndTheRestRunsAfterTheDelayOfScaledTime) {
    std::vector<std::string> log;
    auto sequence = [&]() -> async::Task<void> {
        log.push_back("before");
        co_await async::Delay(1000);
        log.push_back("after");
    };
    sequence();
    log.push_back("caller");
    // 19 frames make 0.95 s, just short of the wait; the next one reaches 1.0 s.
    Run(19);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "caller"}));
    Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "caller", "after"}));
}

TEST_F(AsyncTest, TheTimeScaleStretchesTheWait) {
    std::vector<std::string> log;
    engine::Time::SetTimeScale(0.0f);
    WaitThenMark(100, log, "held");
    Run(50);
    EXPECT_TRUE(log.empty());
    engine::Time::SetTimeScale(2.0f);
    Run(1);  // 0.1 s of game time in 0.05 s
    EXPECT_EQ(log, (std::vector<std::string>{"held@51"}));
}

TEST_F(AsyncTest, WaitsEndingInOneFrameResumeByEndTimeThenByStart) {
    std::vector<std::string> log;
    WaitThenMark(500, log, "a");
    WaitThenMark(320, log, "b");  // ends in the same frame as a third wait, but earlier
    WaitThenMark(500, log, "c");
    Run(1);
    WaitThenMark(300, log, "d");  // ends with b's frame at 0.35 s, later than b
    Run(20);
    // b ends at 0.32 s, between frame 6 (0.30) and frame 7 (0.35), and d at 0.05 + 0.30 = 0.35, so
    // both resume in frame 7 with b first. a and c tie at 0.50 and keep their starting order.
    EXPECT_EQ(log, (std::vector<std::string>{"b@7", "d@7", "a@10", "c@10"}));
}

async::Task<int> Answer() {
    co_await async::Delay(100);
    co_return 42;
}

async::Task<int> Fails() {
    co_await async::Delay(100);
    throw std::runtime_error("the level object is gone");
}

TEST_F(AsyncTest, TasksAwaitTasksForTheirValuesAndTheirErrors) {
    int value = 0;
    std::string caught;
    auto outer = [&]() -> async::Task<void> {
        value = co_await Answer();
        try {
            co_await Fails();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    async::Task<void> task = outer();
    EXPECT_FALSE(task.done());
    // Answer takes two frames and Fails is started only then, so its error arrives in frame 4, not
    // frame 2.
    Run(2);
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(caught.empty());
    Run(2);
    EXPECT_EQ(caught, "the level object is gone");
    EXPECT_TRUE(task.done());
    EXPECT_TRUE(errors_.empty());  // observed by its awaiter
}

TEST_F(AsyncTest, AnErrorNobodyAwaitsIsLoggedWithItsMessage) {
    auto sequence = []() -> async::Task<void> {
        co_await async::Delay(1000);
        throw std::runtime_error("win sequence failed");
    };
    auto immediate = []() -> async::Task<void> {
        throw std::logic_error("failed before waiting");
        // Never reached, but it makes the lambda a coroutine; without it the exception would go
        // straight to the caller instead of into the task.
        co_return;
    };
    sequence();
    immediate();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("failed before waiting"), std::string::npos);
    Run(20);
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_NE(errors_[1].find("win sequence failed"), std::string::npos);
}

TEST_F(AsyncTest, AHeldTaskLogsItsUnobservedErrorWhenItsHandleIsDropped) {
    auto failing = []() -> async::Task<int> {
        co_await async::Delay(50);
        throw std::runtime_error("kept but never awaited");
    };
    {
        async::Task<int> held = failing();
        Run(2);
        EXPECT_TRUE(held.done());
        // While the handle is held the error could still be awaited, so it is logged only when the
        // scope ends and drops it.
        EXPECT_TRUE(errors_.empty());
    }
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("kept but never awaited"), std::string::npos);
}

// Placed as a local in a coroutine, it counts when the coroutine's frame is destroyed.
struct Counted {
    int* destroyed;
    ~Counted() { ++*destroyed; }
};

class Sequencer : public engine::ScriptBehaviour {
  public:
    async::Task<void> Play(std::vector<std::string>& log, int& destroyed) {
        Counted local{&destroyed};
        log.push_back("started on " + gameObject().name());
        co_await async::Delay(1000);
        log.push_back("resumed on " + gameObject().name());  // would touch a dead object
    }
};

TEST_F(AsyncTest, AMemberTaskOfADestroyedObjectIsNotResumed) {
    engine::GameObject& go = engine::GameObject::Create("manager");
    auto& sequencer = go.AddComponent<Sequencer>();
    std::vector<std::string> log;
    int destroyed = 0;
    sequencer.Play(log, destroyed);
    engine::Destroy(go);
    Run(30);
    EXPECT_EQ(log, (std::vector<std::string>{"started on manager"}));
    EXPECT_EQ(destroyed, 1);  // the frame was destroyed, its locals with it
    EXPECT_EQ(async::DelayRunner::Current().waitingCount(), 0u);
}

TEST_F(AsyncTest, AnOwnerGoneEndsTheWholeChainOfAwaitingTasks) {
    engine::GameObject& owner = engine::GameObject::Create("owner");
    std::vector<std::string> log;
    int destroyed = 0;
    auto inner = [&]() -> async::Task<int> {
        Counted local{&destroyed};
        co_await async::Delay(500);
        log.push_back("inner resumed");
        co_return 1;
    };
    auto outer = [&]() -> async::Task<void> {
        Counted local{&destroyed};
        async::Task<int> task = inner();
        // Only the inner task has an owner, and it must be set before the task is moved into the
        // await. Outer can then never get its value, so it is destroyed too, which makes two.
        task.SetOwner(owner);
        int v = co_await std::move(task);
        log.push_back("outer resumed " + std::to_string(v));
    };
    async::Task<void> held = outer();
    engine::Destroy(owner);
    Run(20);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(held.valid());
}

// Owned by its first parameter.
async::Task<void> AnswerFor(engine::GameObject& /*owner*/, std::vector<std::string>& log) {
    int v = co_await Answer();
    log.push_back("outer resumed " + std::to_string(v));
}

TEST_F(AsyncTest, AnOwnerGoneWhileItsAwaitedTaskRunsStopsItAtTheHandOver) {
    engine::GameObject& owner = engine::GameObject::Create("owner");
    std::vector<std::string> log;
    AnswerFor(owner, log);
    engine::Destroy(owner);  // gone at the end of this frame; the awaited task has no owner
    Run(5);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(AsyncTest, EndingTheEngineDestroysWaitingTasksWithoutResumingThem) {
    std::vector<std::string> log;
    int destroyed = 0;
    auto waiting = [&]() -> async::Task<void> {
        Counted local{&destroyed};
        co_await async::Delay(5000);
        log.push_back("resumed");
    };
    waiting();
    // One handle is dropped and the other held, so both ways of keeping a task are covered when
    // the engine ends.
    async::Task<void> held = waiting();
    Run(2);
    engineHolder_.reset();
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(held.valid());
    engineHolder_ = std::make_unique<engine::Engine>();  // for the fixture's end
}

TEST_F(AsyncTest, BadWaitsAreRefused) {
    EXPECT_THROW(async::Delay(-1), engine::ArgumentOutOfRangeException);
    // The second await throws inside the task, so the error reaches the log and not the caller.
    // Answer's wait ends in frame 2, within the three frames run.
    auto twice = []() -> async::Task<void> {
        async::Task<int> t = Answer();
        co_await std::move(t);
        co_await std::move(t);  // already awaited: empty
    };
    twice();
    Run(3);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("empty"), std::string::npos);
}

}  // namespace
