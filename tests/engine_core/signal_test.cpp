/*
 * Checks how a signal treats listeners that come and go: an owner destroyed without unsubscribing,
 * listeners added or removed in the middle of a raise, and a listener that removes itself.
 * Callbacks log into locals captured by reference, and the tests compare the result after raising
 * twice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/signal.h"
#include "recorder.h"

using namespace engine;
using engine_test::EngineTest;
using ::testing::ElementsAre;

namespace {

class SignalTest : public EngineTest {};

TEST_F(SignalTest, RaisesInOrderAndSkipsDestroyedOwnersThatNeverUnsubscribed) {
    Signal<int> signal;
    std::vector<std::string> calls;
    GameObject& owner = GameObject::Create("Owner");
    signal.Add([&](int v) { calls.push_back("free " + std::to_string(v)); });
    signal.Add(owner, [&](int v) { calls.push_back("owned " + std::to_string(v)); });

    signal.Invoke(1);
    Destroy(owner);
    Frames(1);
    signal.Invoke(2);

    EXPECT_THAT(calls, ElementsAre("free 1", "owned 1", "free 2"));
    EXPECT_TRUE(signal.HasListeners());
}

TEST_F(SignalTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and reads it only when
    // raised, after the real id has been assigned.
    Signal<>::Id second = 0;
    signal.Add([&] {
        calls.push_back("first");
        signal.Remove(second);
        signal.Add([&] { calls.push_back("added"); });
    });
    second = signal.Add([&] { calls.push_back("second"); });

    signal.Invoke();
    // The first raise logs only "first", since the second listener is removed before its turn and
    // the new one has to wait. This raise logs "first" and the listener added last time; the one
    // added now waits again.
    signal.Invoke();

    EXPECT_THAT(calls, ElementsAre("first", "first", "added"));
}

TEST_F(SignalTest, ACallbackMayRemoveItselfAndRaisingWithNoListenerDoesNothing) {
    Signal<> signal;
    int calls = 0;
    Signal<>::Id self = 0;
    self = signal.Add([&] {
        ++calls;
        signal.Remove(self);
    });
    signal.Invoke();
    signal.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(signal.HasListeners());
}

}  // namespace
