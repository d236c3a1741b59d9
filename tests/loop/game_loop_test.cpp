// The level loop: starts, restarts, skips, the layout draw, the countdown, win and fail.
#include "loop_fixture.h"

#include "game/fail_state.h"
#include "game/game_state.h"
#include "game/main_state.h"
#include "game/resources_manager.h"
#include "game/win_state.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace loop_test {
namespace {

using MyGame::GameStatus;
using MyGame::PlayerData;
using ::testing::ElementsAre;

using GameLoopTest = LoopTest;

// Drives the level loop through the game manager and watches it from three sides: the status
// listeners, the trace events and the current state of the state machine. Tests that need a loaded
// level call Play first, then force a status with SetGameStatus, since a fail outside Attack does
// nothing and the countdown tests begin there. The status changes at once when time runs out or a
// fail is called, while the win and fail states follow about a second later, so those checks need
// Run.
TEST_F(GameLoopTest, FirstStartRaisesOnlyReadyAndLaterStartsRaiseStartDestroyReady) {
    std::vector<GameStatus> seen;
    // Added before Play so that the statuses of the first load are caught too.
    game().OnGameStatusChanged.Add([&](GameStatus s) { seen.push_back(s); });
    Play();
    EXPECT_THAT(Values("state", "to"), ElementsAre("GameState"));
    EXPECT_THAT(seen, ElementsAre(GameStatus::Ready)) << "the status starts as Start";
    EXPECT_THAT(Values("level", "id"), ElementsAre("1"));
    EXPECT_EQ(game().LevelObject()->transform().parent(), &game().m_PlayRoot->transform());

    seen.clear();
    game().GameStart();
    EXPECT_THAT(seen, ElementsAre(GameStatus::Start, GameStatus::Destroy, GameStatus::Ready));
    EXPECT_EQ(game().CurrentLevelRecord().levelId, 1);
    EXPECT_EQ(game().LevelCoin(), 100);
}

TEST_F(GameLoopTest, SkipLevelAnnouncesTheLevelThenRestartsOnTheNextLayout) {
    Play();
    std::vector<std::string> order;
    // Both listeners append to one list, which makes the order between the two events visible, not
    // just the order within each.
    game().OnLevelUpdate.Add([&](int id) { order.push_back("level " + std::to_string(id)); });
    game().OnGameStatusChanged.Add(
        [&](GameStatus s) { order.push_back(std::string(MyGame::GameStatusName(s))); });
    game().SkipLevel();
    EXPECT_THAT(order, ElementsAre("level 2", "Restart", "Destroy", "Ready"));
    EXPECT_EQ(PlayerData::LevelId().Value(), 2);
    EXPECT_EQ(game().LevelObject()->name(), "2(Clone)");
    EXPECT_TRUE(fsm().IsState<MyGame::GameState>()) << "a skip stays in the level";
}

TEST_F(GameLoopTest, PastTheLayoutsEachLayoutIsDrawnOnceThenTheListRefills) {
    const int count = game().LayoutCount();
    ASSERT_GE(count, 1);
    // From the last layout, the next unlock is the first to draw. With 3 layouts the levels become
    // 4, 5 and 6, and the list holds 2, 1 and 0 after the draws.
    PlayerData::LevelId().SetValue(count);
    std::multiset<int> drawn;
    for (int i = 0; i < count; ++i) {
        game().UnlockNextLevel();
        drawn.insert(PlayerData::RandomLevel().Value());
        EXPECT_EQ(PlayerData::RandomList().Count(), count - 1 - i);
    }
    std::multiset<int> all;
    for (int layout = 1; layout <= count; ++layout) {
        all.insert(layout);
    }
    EXPECT_EQ(drawn, all) << "no repeat before every layout was drawn";
    EXPECT_EQ(PlayerData::LevelId().Value(), 2 * count);
    // The list is empty here, so this draw fills it again and takes one: 3 layouts leave 2.
    game().UnlockNextLevel();
    EXPECT_EQ(PlayerData::RandomList().Count(), count - 1) << "the empty list refills whole";
}

TEST_F(GameLoopTest, ARetryPastTheLayoutsReplaysTheDrawnLayout) {
    const int count = game().LayoutCount();
    PlayerData::LevelId().SetValue(count);
    game().UnlockNextLevel();
    // Read before the two loads: a retry that drew again could give another layout, while the
    // level id stays count + 1.
    const int layout = PlayerData::RandomLevel().Value();
    Play();
    game().GameStart();
    EXPECT_THAT(Values("level", "layout"),
                ElementsAre(std::to_string(layout), std::to_string(layout)));
    EXPECT_THAT(Values("level", "id"),
                ElementsAre(std::to_string(count + 1), std::to_string(count + 1)));
}

TEST_F(GameLoopTest, TheCountdownEndsAtZeroInTheWinAndIgnoresStepsWhilePaused) {
    Play();
    game().SetGameStatus(GameStatus::Attack);
    // Whole seconds are cut off, so 0.2 s left already reads 0; the win waits for the time itself
    // to run out.
    game().UpdateGameTime(4.8f);
    EXPECT_EQ(game().GameTime(), 0) << "0.2 s left";
    std::vector<int> raised;
    game().OnGameTimeUpdate.Add([&](int seconds) { raised.push_back(seconds); });
    game().HideGame();
    game().UpdateGameTime(0.3f);
    EXPECT_TRUE(raised.empty()) << "paused: nothing raised";
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Attack);
    game().ShowGame();
    // 0.2 - 0.3 falls below zero and the event still reports 0, not a negative number.
    game().UpdateGameTime(0.3f);
    EXPECT_THAT(raised, ElementsAre(0));
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Win) << "the win starts at once";
    EXPECT_EQ(PlayerData::CoinAmount().Value(), 0) << "the coins come a second later";
    // 0.9 s stops just short of the one-second delay and the next 0.2 s crosses it, at 1.1 s in
    // all.
    Run(0.9);
    EXPECT_TRUE(fsm().IsState<MyGame::GameState>());
    Run(0.2);
    EXPECT_TRUE(fsm().IsState<MyGame::WinState>());
    EXPECT_EQ(PlayerData::CoinAmount().Value(), 100);
    EXPECT_THAT(AnalyticsNames(), ElementsAre("game_start", "game_win"));
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Win) << "the status stays until the next load";
}

TEST_F(GameLoopTest, TwoFailsInOneFrameRunOneSequenceAndFailsOutsideAttackDoNothing) {
    Play();
    for (GameStatus status : {GameStatus::Ready, GameStatus::Drawing, GameStatus::Win}) {
        game().SetGameStatus(status);
        game().GameFail();
        EXPECT_EQ(game().GetGameStatus(), status);
    }
    game().SetGameStatus(GameStatus::Attack);
    events.clear();
    game().GameFail();
    // The first call has already left Attack, so this one meets the same refusal as the statuses
    // above.
    game().GameFail();
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Fail);
    Run(1.2);
    EXPECT_TRUE(fsm().IsState<MyGame::FailState>());
    EXPECT_THAT(AnalyticsNames(), ElementsAre("game_fail"));
    const auto states = Values("state", "to");
    EXPECT_EQ(std::count(states.begin(), states.end(), "FailState"), 1);
}

TEST_F(GameLoopTest, MoreTimeAtZeroRaisesNothingAndKeepsTheStatus) {
    Play();
    game().SetGameStatus(GameStatus::Attack);
    game().UpdateGameTime(5.0f);
    // Running out of time set Win; forcing another status shows that the added time leaves alone
    // the status it finds.
    game().SetGameStatus(GameStatus::Fail);
    events.clear();
    game().AddGameTime(30);
    EXPECT_EQ(game().GameTime(), 30);
    EXPECT_TRUE(Events("time").empty());
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Fail);
}

TEST_F(GameLoopTest, RestartWithoutSkipCountsAndReportsAReplay) {
    Play();
    game().Restart(false);
    // The record is read after the restart, so the count has to outlive it.
    EXPECT_EQ(game().CurrentLevelRecord().replayUsed, 1);
    EXPECT_THAT(AnalyticsNames(), ElementsAre("game_start", "replay_used"));
}

TEST_F(GameLoopTest, TheFirstPlayMakesOneLineDrawerUnderThePlayRoot) {
    auto drawers = [&] {
        int n = 0;
        engine::Transform& root = game().m_PlayRoot->transform();
        // Looks at direct children alone; a template instance carries the suffix "(Clone)" in its
        // name.
        for (std::size_t i = 0; i < root.childCount(); ++i) {
            n += root.GetChild(i).gameObject().name() == "LineDrawer(Clone)" ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(drawers(), 0);
    Play();
    EXPECT_EQ(drawers(), 1);
    fsm().ChangeState<MyGame::MainState>();
    EXPECT_FALSE(game().m_PlayRoot->activeSelf()) << "the play field hides outside a level";
    EXPECT_TRUE(game().IsPause());
    Play();
    EXPECT_EQ(drawers(), 1) << "a later play makes no second one";
    EXPECT_TRUE(game().m_PlayRoot->activeSelf());
}

TEST_F(GameLoopTest, AnErrorInsideTheWinSequenceIsLoggedAndLeavesTheStatus) {
    Play();
    // The win state cannot open its screen once its template source is gone.
    GameFramework::UIManager::SetTemplateSource(
        [](const std::string& name) -> GameFramework::UIBase* {
            // The lambda names its return type because a body that only throws would deduce void.
            throw engine::NullReferenceException("No UI template named '" + name + "'.");
        });
    game().SetGameStatus(GameStatus::Attack);
    game().UpdateGameTime(5.0f);
    Run(1.2);
    // Put back after the run, not before: with a working source the win state would open its
    // screen and log no error.
    GameFramework::UIManager::SetTemplateSource([](const std::string& name) {
        return MyGame::ResourcesManager::Instance().LoadUI<GameFramework::UIBase>(name);
    });
    EXPECT_TRUE(test_support::HasEvent(events, "log", {{"level", "error"}}));
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Win);
}

}  // namespace
}  // namespace loop_test
