// The countdown label, the hint booster with its badges, and the first-game guide.
#include "loop_fixture.h"

#include "engine/ui/text.h"

#include <gmock/gmock.h>

namespace loop_test {
namespace {

using MyGame::GameStatus;
using MyGame::PlayerData;
using ::testing::ElementsAre;

// Clicks the hint booster and reads the result from trace events, the saved hint amount and the
// active badges. A hint can come from the first-game guide, from a saved item or after an ad, so
// the tests set FirstGame and the amount before Play to pick the route. The ad and the countdown
// move on as frames run, which is why waits sit between the clicks and the checks.
class BoostersTest : public LoopTest {
  protected:
    engine::GameObject& Badge(const std::string& name) {
        engine::GameObject* hint = GameFramework::FindClickTarget("BoosterHint");
        EXPECT_NE(hint, nullptr);
        return hint->transform().Find(name)->gameObject();
    }
    std::string TimerText() {
        return GameFramework::FindClickTarget("Timer")->GetComponent<engine::Text>()->text;
    }
    // Waits until the test ads have a rewarded ad loaded.
    void WaitForAds() { Run(1.0); }
};

TEST_F(BoostersTest, TheFirstLevelGetsTheHintFreeAndTheBoosterRestsForThatAttempt) {
    Play();
    EXPECT_THAT(Values("hint", "points"), ::testing::SizeIs(1)) << "the guide's hint at load";
    EXPECT_TRUE(game().IsUsingBooster());
    Click("BoosterHint");
    EXPECT_EQ(Values("hint", "points").size(), std::size_t{1});
    // Still the first-run amount of 1: neither the guide's hint nor the click took an item.
    EXPECT_EQ(PlayerData::HintAmount().Value(), 1);
    EXPECT_TRUE(Badge("Amount").activeSelf());
    EXPECT_FALSE(Badge("Ad").activeSelf());
    game().GameStart();
    EXPECT_EQ(Values("hint", "points").size(), std::size_t{1}) << "the guide acts once";
}

TEST_F(BoostersTest, TheLastHintItemIsSpentThenTheBadgeAsksForAnAd) {
    // Must come before Play, or the guide's free hint at load would leave the booster resting and
    // the click would spend nothing.
    PlayerData::FirstGame().SetValue(false);
    Play();
    Click("BoosterHint");
    EXPECT_EQ(PlayerData::HintAmount().Value(), 0);
    EXPECT_FALSE(Badge("Amount").activeSelf());
    EXPECT_TRUE(Badge("Ad").activeSelf());
    EXPECT_EQ(Values("hint", "points").size(), std::size_t{1});
}

TEST_F(BoostersTest, WithNoItemTheHintComesAfterTheAdWhetherWatchedOrNot) {
    PlayerData::FirstGame().SetValue(false);
    PlayerData::ConsumeItem(MyGame::ConsumableItemType::Hint, 1);
    Play();
    WaitForAds();
    // The fixture pays the reward after 1.0 s, so 1.2 earns it and 0.1 does not. Events are kept
    // across both passes: the hint count goes 0 to 1, then 1 to 2.
    for (double watched : {1.2, 0.1}) {
        // Ends the hint of the pass before; a booster still in use would ignore the click.
        game().StopHint();
        Click("BoosterHint");
        EXPECT_EQ(Values("hint", "points").size(), watched > 1 ? 0u : 1u) << "not before it closes";
        Run(watched);
        ASSERT_TRUE(ads::AdSdk::Get().CloseAd());
        Frames(2);
        EXPECT_EQ(Values("hint", "points").size(), watched > 1 ? 1u : 2u);
        EXPECT_EQ(PlayerData::HintAmount().Value(), 0);
        Run(0.5);  // the next rewarded ad loads
    }
}

TEST_F(BoostersTest, ClicksWhileDrawingOrAttackingOnlySound) {
    PlayerData::FirstGame().SetValue(false);
    Play();
    for (GameStatus status : {GameStatus::Drawing, GameStatus::Attack}) {
        game().SetGameStatus(status);
        events.clear();
        Click("BoosterHint");
        EXPECT_THAT(Values("sound", "clip"), ElementsAre(::testing::HasSubstr("button")));
        EXPECT_TRUE(Events("hint").empty());
        EXPECT_THAT(Values("ad", "what"), ::testing::Not(::testing::Contains("displayed")));
    }
    EXPECT_EQ(PlayerData::HintAmount().Value(), 1);
}

TEST_F(BoostersTest, TheCountdownShowsWholeSecondsAndHoldsWhileTheSettingsAreOpen) {
    Play();
    EXPECT_EQ(TimerText(), "5");
    game().SetGameStatus(GameStatus::Attack);
    Run(1.5);
    EXPECT_EQ(TimerText(), "3") << "5 - 1.5 s is 3.5, shown as 3";
    Click("SettingButton");
    const int held = game().GameTime();
    Run(2.0);
    EXPECT_EQ(game().GameTime(), held) << "the play field is hidden: no countdown";
    EXPECT_TRUE(game().IsPause());
    game().ShowGame();
    // About 3.5 s were left, so the win comes with half a second of this run to spare, too early
    // for the win state that follows a second later.
    Run(4.0);
    EXPECT_THAT(Values("time", "seconds"), ::testing::IsSupersetOf({"4", "3", "2", "1", "0"}));
    EXPECT_EQ(game().GetGameStatus(), GameStatus::Win);
    EXPECT_EQ(TimerText(), "0");
    game().GameStart();
    EXPECT_EQ(TimerText(), "5") << "every level load shows 5 again";
}

}  // namespace
}  // namespace loop_test
