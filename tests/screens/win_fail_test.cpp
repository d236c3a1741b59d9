// The win and fail screens over the real game scene: the saved level, the coins, the three
// rewarded buttons with and without an advertisement, retry, skip, and going on after more time.
#include "screens_fixture.h"

#include "game/fail_state.h"
#include "game/game_state.h"
#include "game/player_data.h"
#include "game/resources_manager.h"
#include "game/skin_data.h"
#include "game/win_state.h"
#include "screens/ui_fail.h"
#include "screens/ui_win.h"

#include <functional>

namespace screens_test {
namespace {

using MyGame::ConsumableItemType;
using MyGame::GameStatus;
using MyGame::PlayerData;

// Drives levels to their end through the fixture and checks what the result screens save, pay,
// report and start. Adds readers for the levels loaded and for the frame in which an event
// happened.
class WinFail : public ScreensGame {
  protected:
    void SetUp() override {
        const std::string view = std::string("Roles/") + MyGame::SkinData::kDefaultRole;
        // Without the default character's view the results can't be checked, so the tests are
        // skipped, not failed. GTEST_SKIP in SetUp keeps the test body from running.
        if (MyGame::ResourcesManager::Instance().GetComponentObject(view) == nullptr) {
            GTEST_SKIP() << "the content has no character view " << view << " yet";
        }
    }
    std::vector<int> LevelLoads() {
        std::vector<int> ids;
        for (const auto& e : Events("level")) {
            ids.push_back(e["id"]);
        }
        return ids;
    }
    // The frame of the first trace event of `type` holding `fields`, or -1.
    int FrameOf(const std::string& type, const nlohmann::json& fields) const {
        return test_support::FrameOfFirst(Trace(), type, fields);
    }
};

TEST_F(WinFail, WinningAdvancesTheSavedLevelAsTheScreenOpensAndNextStartsIt) {
    StartAttack();
    WinLevel();
    ASSERT_TRUE(IsState<MyGame::WinState>());
    EXPECT_EQ(PlayerData::LevelId().Value(), 2);
    EXPECT_EQ(PlayerData::CoinAmount().Value(), 100);
    EXPECT_EQ(Find("UIWin.m_CoinText")->GetComponent<engine::Text>()->text, "100");
    // Read before the clear below, which would drop the events both frame lookups need.
    const int shown = FrameOf("screen", {{"name", "UIWin"}});
    EXPECT_EQ(FrameOf("store", {{"key", "level_id"}}), shown)
        << "the level id is saved while the win screen opens";
    EXPECT_NE(Game().RoleView(), nullptr);
    EXPECT_TRUE(Find("UIWin.m_Confetti")->activeSelf());

    ClearTrace();
    Click("UIWin.m_Next");
    EXPECT_TRUE(IsState<MyGame::GameState>());
    // The saved level is already 2 here, but the report must name the level that was won, 1.
    EXPECT_EQ(Analytics("game_reward"),
              (std::vector<nlohmann::json>{{{"level", 1}, {"where", "win"}}}));
    EXPECT_EQ(LevelLoads(), std::vector<int>{2});
    EXPECT_FALSE(Find("UIWin")->activeSelf()) << "closed with its effects";
}

TEST_F(WinFail, TheCoinBonusPaysTwiceTheRewardWatchedToTheEndOrClosedEarly) {
    for (bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly ? "closed early" : "watched");
        const int before = PlayerData::CoinAmount().Value();
        StartAttack();
        WinLevel();
        Click("UIWin.m_MoreCoin");
        if (closeEarly) {
            // Six frames, well short of the 0.5 s at which the ad earns its reward, so closing now
            // is truly early. The ASSERT makes sure an ad was open to be closed.
            Run(0.1);
            ASSERT_TRUE(Ads().CloseAd());
        }
        Run(1.0);
        // The win itself pays 100 and the bonus twice that, 200. From 0 the passes end at 300 and
        // 600.
        EXPECT_EQ(PlayerData::CoinAmount().Value(), before + 300);
        EXPECT_TRUE(IsState<MyGame::GameState>());
        EXPECT_EQ(Game().GetGameStatus(), GameStatus::Ready) << "the next level started";
        // Returns home so the next pass enters through the level entrance like the first.
        Click("PauseButton");
        Run(0.3);
        Click("UIPause.m_Home");
    }
    // The trace isn't cleared in this test, so this covers both passes.
    EXPECT_TRUE(Analytics("game_reward").empty()) << "only the next button reports";
}

TEST_F(WinFail, RetryStartsTheSameLevelAfresh) {
    StartAttack();
    FailLevel();
    ASSERT_TRUE(IsState<MyGame::FailState>());
    // Drops the first load of level 1, so the single 1 expected below can only come from the
    // retry.
    ClearTrace();
    Click("UIFail.m_Retry");
    EXPECT_EQ(LevelLoads(), std::vector<int>{1});
    EXPECT_EQ(Analytics("game_start"),
              (std::vector<nlohmann::json>{{{"level", 1}, {"where", "retry"}}}));
    EXPECT_EQ(Game().GetGameStatus(), GameStatus::Ready);
}

TEST_F(WinFail, SkipLoadsTheNextLevelOnceBeforeTheInGameScreenOpens) {
    StartAttack();
    FailLevel();
    ClearTrace();
    Click("UIFail.m_Skip");
    Run(1.0);
    EXPECT_EQ(LevelLoads(), std::vector<int>{2}) << "loaded once";
    // The + 1 makes this "no later than": both in frame 80 passes as 80 < 81, while a load in
    // frame 81 fails. If the screen never opened, its -1 turns the right side into 0 and the check
    // fails.
    EXPECT_LT(FrameOf("level", {{"id", 2}}), FrameOf("screen", {{"name", "UIGame"}}) + 1);
    EXPECT_EQ(Analytics("game_start"),
              (std::vector<nlohmann::json>{{{"level", 2}, {"where", "skip_fail"}}}));
    EXPECT_TRUE(IsState<MyGame::GameState>());
}

TEST_F(WinFail, MoreTimeGoesOnWithTheAttackAndTheNewTimeAtOnceClearingTheAttackers) {
    StartAttack();
    Run(2.0);
    engine::GameObject& attacker = engine::GameObject::Create("Tooth");
    attacker.SetTag("Attacker");
    attacker.transform().SetParent(&Game().LevelObject()->transform(), false);
    // Tells later whether the object still exists; the plain reference above must not be used once
    // the attacker may have been destroyed.
    const engine::Ref<engine::GameObject> attackerRef(&attacker);
    FailLevel();
    ClearTrace();
    Click("UIFail.m_MoreTime");
    Run(1.0);
    ASSERT_TRUE(IsState<MyGame::GameState>());
    EXPECT_EQ(Game().GetGameStatus(), GameStatus::Attack);
    // Fatal, as the next line reads the first entry: the first time reported after the click,
    // before the countdown has lowered it.
    ASSERT_FALSE(Events("time").empty());
    EXPECT_GE(Events("time")[0]["seconds"].get<int>(), 32) << "the labels show the new time";
    EXPECT_EQ(Find("TimeLabel")->GetComponent<engine::Text>()->text,
              std::to_string(Game().GameTime()));
    EXPECT_EQ(Analytics("game_reward"),
              (std::vector<nlohmann::json>{{{"level", 1}, {"where", "fail"}}}));
    EXPECT_TRUE(LevelLoads().empty()) << "the same level, not a new start";
    EXPECT_FALSE(attackerRef) << "the attacker was cleared";

    // The remaining whole seconds plus 2.0 cover a hidden fraction and the win sequence, for which
    // WinLevel allows 1.2 s.
    Run(Game().GameTime() + 2.0);  // the countdown ends the level by itself
    EXPECT_TRUE(IsState<MyGame::WinState>());
}

TEST_F(WinFail, AnAdvertisementClosedUnearnedOrNoneReadyLeavesTheFailScreenAsItWas) {
    Ads().settings().fill = false;  // the ad loaded at start is the last one
    Ads().settings().reward = false;
    StartAttack();
    FailLevel();
    // Uses up the one ad that was loaded. From here no other can load, so the loop below meets the
    // second case, none ready.
    Click("UIFail.m_MoreTime");
    Run(1.0);  // shown and closed without the reward
    EXPECT_TRUE(IsState<MyGame::FailState>());
    EXPECT_TRUE(Analytics("game_reward").empty());
    for (const char* button : {"UIFail.m_MoreTime", "UIFail.m_Skip"}) {
        SCOPED_TRACE(button);
        ClearTrace();
        // Cleared in each pass so that exactly one toast belongs to the button under test.
        Click(button);
        Run(0.5);
        ASSERT_EQ(Events("toast").size(), 1u);
        EXPECT_EQ(Events("toast")[0]["text"], "ad not loaded");
        EXPECT_TRUE(IsState<MyGame::FailState>());
        EXPECT_TRUE(Visible("UIFail.m_Retry"));
    }
    Click("UIFail.m_Retry");
    StartAttack();
    WinLevel();
    // Read after the win has paid its own coins, so any difference later would come from the bonus
    // button alone.
    const int coins = PlayerData::CoinAmount().Value();
    Click("UIWin.m_MoreCoin");
    Run(0.5);
    EXPECT_EQ(PlayerData::CoinAmount().Value(), coins);
    EXPECT_TRUE(IsState<MyGame::WinState>());
}

TEST_F(WinFail, MoreTimeIsNotOfferedOnceTheCharacterIsGone) {
    StartAttack();
    // After StartAttack, which would add a target again if it found none.
    Game().ClearTargets();  // as when an obstacle destroyed the character
    FailLevel();
    EXPECT_FALSE(Visible("UIFail.m_MoreTime"));
    EXPECT_TRUE(Visible("UIFail.m_Retry"));
}

TEST_F(WinFail, AQuickClickOnAButtonThatStartsOrResumesALevelDrawsNoLineInIt) {
    struct Case {
        const char* button;
        std::function<void()> reach;
    };
    // The rows run in order in one game. The first needs the home screen; each later one starts
    // from the level left in Ready by the row before, so moving a row can break those after it.
    const Case cases[] = {
        {"LevelEntrance", [] {}},
        {"UIWin.m_Next", [this] { StartAttack(), WinLevel(); }},
        {"UIFail.m_Retry", [this] { StartAttack(), FailLevel(); }},
        {"UIPause.m_Close", [this] { Click("PauseButton"), Run(0.6); }},
        {"UIPause.m_Again", [this] { Click("PauseButton"), Run(0.6); }},
        {"UISetting.m_CloseButton", [this] { Click("SettingButton"), Run(0.6); }},
    };
    for (const Case& c : cases) {
        c.reach();
        // Reaching a screen may leave events behind; only a line caused by the quick click should
        // count.
        ClearTrace();
        QuickClick(c.button);
        // Time for a stray press to show up as a line, or as a status other than Ready.
        Run(0.5);
        EXPECT_TRUE(IsState<MyGame::GameState>()) << c.button;
        EXPECT_EQ(Game().GetGameStatus(), GameStatus::Ready) << c.button;
        EXPECT_TRUE(Events("line").empty()) << c.button;
    }
}

}  // namespace
}  // namespace screens_test
