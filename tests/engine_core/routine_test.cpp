/*
 * Starts coroutines on a Recorder and reads from the journal when they run relative to its Update.
 * A routine runs up to its first co_await inside StartRoutine, and frames resume it from there. It
 * stops when its owner is deactivated or destroyed, and an exception inside it ends up in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/trace.h"
#include "recorder.h"

using namespace engine;
using engine_test::EngineTest;
using engine_test::Journal;
using ::testing::ElementsAre;

namespace {

// The name is taken by value so that the coroutine keeps its own copy across suspensions. With
// count 2 it writes 0, 1 and then done, the last of them one resume after 1.
Routine Ticker(std::string name, int count) {
    for (int i = 0; i < count; ++i) {
        Journal().push_back(name + " " + std::to_string(i));
        co_await NextFrame{};
    }
    Journal().push_back(name + " done");
}

Routine AtEndOfFrame() {
    Journal().push_back("before");
    co_await EndOfFrame{};
    Journal().push_back("end of frame");
}

Routine Failing() {
    // Suspends first, so the throw happens in a frame and not inside StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
}

class RoutineTest : public EngineTest {};

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame) {
    auto& owner = GameObject::Create("Owner").AddComponent<engine_test::Recorder>();
    owner.label = "U";
    // Gets Start and the first Update out of the way, so that the lists below hold later steps
    // alone.
    Frames(1);
    TakeJournal();
    owner.StartRoutine(Ticker("t", 2));
    EXPECT_THAT(TakeJournal(), ElementsAre("t 0"));
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("U.Update", "t 1"));
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("U.Update", "t done"));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterUpdateInTheSameFrame) {
    auto& owner = GameObject::Create("Owner").AddComponent<engine_test::Recorder>();
    owner.label = "U";
    Frames(1);
    owner.onUpdate = [](engine_test::Recorder& self) {
        self.StartRoutine(AtEndOfFrame());
        self.onUpdate = nullptr;
    };
    TakeJournal();
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("U.Update", "before", "end of frame"));
}

TEST_F(RoutineTest, StopsWhenItsOwnerIsDeactivatedOrDestroyed) {
    GameObject& a = GameObject::Create("A");
    auto& ra = a.AddComponent<engine_test::Recorder>();
    GameObject& b = GameObject::Create("B");
    auto& rb = b.AddComponent<engine_test::Recorder>();
    ra.StartRoutine(Ticker("a", 100));
    rb.StartRoutine(Ticker("b", 100));
    a.SetActive(false);
    Destroy(b);
    Frames(3);
    auto j = TakeJournal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "a 1"), 0);
    // The check is for b 2, not b 1: destruction waits for the end of the frame, so b may be
    // resumed once more in the first one.
    EXPECT_EQ(std::count(j.begin(), j.end(), "b 2"), 0);
    a.SetActive(true);
    Frames(2);
    j = TakeJournal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "a 1"), 0) << "a stopped routine stays stopped";
    EXPECT_THROW(ra.StartRoutine(Routine{}), NullReferenceException);
}

TEST_F(RoutineTest, AnExceptionInsideIsLogged) {
    std::vector<std::string> errors;
    int id = Trace::AddListener([&](const TraceFields& e) {
        if (e["type"] == "log" && e["level"] == "error")
            errors.push_back(e["message"]);
    });
    GameObject::Create("Owner").AddComponent<engine_test::Recorder>().StartRoutine(Failing());
    Frames(2);
    Trace::RemoveListener(id);
    // Two frames but one error: the failed routine isn't resumed again.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("routine broke"));
}

}  // namespace
