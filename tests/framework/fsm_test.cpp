/*
 * Checks how the state manager registers states and in what order it runs their callbacks. The
 * test states append each callback to one shared log, and the tests compare that log or ask the
 * manager which state is current. The fixture empties the log and registers two states before each
 * test; since a second registration of a class throws, the manager must start out without them
 * every time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/fsm_manager.h"

namespace {

using GameFramework::FsmManager;
using GameFramework::FsmState;

std::vector<std::string> g_log;

template <const char* Name>
class LoggingState : public FsmState {
  public:
    void OnInit() override { g_log.push_back(std::string(Name) + ".OnInit"); }
    void OnEnter() override {
        FsmState::OnEnter();
        g_log.push_back(std::string(Name) + ".OnEnter");
        // The hook is optional, and calling an empty std::function would throw. It runs inside
        // OnEnter, which lets a test look at the manager in the middle of a change.
        if (onEnter)
            onEnter();
    }
    void OnExit() override { g_log.push_back(std::string(Name) + ".OnExit"); }
    std::function<void()> onEnter;
};

// Named arrays, because a string literal cannot be a template argument.
constexpr char kMain[] = "Main";
constexpr char kGame[] = "Game";
class MainState : public LoggingState<kMain> {};
class GameState : public LoggingState<kGame> {};
class UnusedState : public FsmState {};

class FsmTest : public ::testing::Test {
  protected:
    FsmTest() {
        g_log.clear();
        fsm.AddState(std::make_unique<GameState>());
        fsm.AddState(std::make_unique<MainState>());
    }
    // Declared before `fsm`, so the engine exists when the manager is first asked for.
    engine::Engine engine;
    FsmManager& fsm = FsmManager::Instance();
};

TEST_F(FsmTest, RegistrationIsByClassAndUnique) {
    EXPECT_THROW(fsm.AddState(std::make_unique<GameState>()), engine::DuplicateKeyException);
    EXPECT_THROW(fsm.GetState<UnusedState>(), engine::KeyNotFoundException);
    EXPECT_FALSE(fsm.IsState<GameState>()) << "no current state before the default is set";
}

// OnInit runs once, just before a state's first entry, so Game.OnInit comes after Main.OnExit.
// Changing to the current state still exits and enters it, without a second OnInit.
TEST_F(FsmTest, DefaultStateEntersWithoutExitAndChangesRunExitThenEnter) {
    fsm.SetDefaultState<MainState>();
    fsm.ChangeState<GameState>();
    fsm.ChangeState<GameState>();
    EXPECT_THAT(g_log,
                ::testing::ElementsAre("Main.OnInit", "Main.OnEnter", "Main.OnExit", "Game.OnInit",
                                       "Game.OnEnter", "Game.OnExit", "Game.OnEnter"));
    EXPECT_TRUE(fsm.IsState<GameState>());
    EXPECT_TRUE(fsm.IsState<FsmState>()) << "derived classes count";
}

// The manager switches its current state only after the new state's OnEnter has returned.
TEST_F(FsmTest, OldStateIsCurrentDuringTheNewStatesEntry) {
    fsm.SetDefaultState<GameState>();
    bool wasGameDuringEntry = false;
    fsm.GetState<MainState>().onEnter = [&] { wasGameDuringEntry = fsm.IsState<GameState>(); };
    fsm.ChangeState<MainState>();
    EXPECT_TRUE(wasGameDuringEntry);
    EXPECT_FALSE(fsm.IsState<GameState>());
}

// The exit callback runs before the target is looked up, so after the exception Main is still
// current although its OnExit has run and OnEnter has not followed.
TEST_F(FsmTest, ChangeToAnUnregisteredStateFailsAfterTheExit) {
    fsm.SetDefaultState<MainState>();
    g_log.clear();
    EXPECT_THROW(fsm.ChangeState<UnusedState>(), engine::KeyNotFoundException);
    EXPECT_THAT(g_log, ::testing::ElementsAre("Main.OnExit"));
    EXPECT_TRUE(fsm.IsState<MainState>());
}

namespace other {
class GameState : public FsmState {};  // the simple name of the registered ::GameState
}  // namespace other

// The lookup goes by simple name and then checks the class, so this fails as a bad cast, where a
// name nobody registered gives KeyNotFoundException.
TEST_F(FsmTest, AnotherClassWithTheSimpleNameOfARegisteredStateIsRefused) {
    fsm.SetDefaultState<MainState>();
    try {
        (void)fsm.GetState<other::GameState>();
        ADD_FAILURE() << "no error";
    } catch (const engine::InvalidCastException& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("other::GameState"));
    }
    EXPECT_THROW(fsm.ChangeState<other::GameState>(), engine::InvalidCastException);
    EXPECT_NO_THROW(fsm.ChangeState<GameState>()) << "the registered class is still found";
}

}  // namespace
