// The home and in-game screens: the navigation buttons and the coin, level and time labels.
#include "loop_fixture.h"

#include "engine/ui/text.h"
#include "game/game_state.h"
#include "game/pause_state.h"

#include <gmock/gmock.h>

namespace loop_test {
namespace {

using MyGame::GameStatus;
using MyGame::PlayerData;
using ::testing::ElementsAre;

// Clicks through the home and in-game screens and compares the labels with the game's values.
// Label looks its element up anew on each call, so the same class name serves whichever screen is
// showing, before and after Play. Ads load and pay out as frames run, and the fixture leaves them
// open until CloseAd, so the skip test spaces its clicks with Run.
class ScreensTest : public LoopTest {
  protected:
    // The text of the visible label of that class.
    std::string Label(const std::string& cls) {
        engine::GameObject* label = GameFramework::FindClickTarget(cls);
        EXPECT_NE(label, nullptr) << cls;
        return label != nullptr ? label->GetComponent<engine::Text>()->text : "";
    }
};

TEST_F(ScreensTest, PlayStartsTheLevelBeforeGameStartIsReported) {
    EXPECT_EQ(Label("LevelLabel"), "Level 1");
    Play();
    EXPECT_TRUE(fsm().IsState<MyGame::GameState>());
    // Stops the test when there is no event, because the next line takes the first one.
    ASSERT_EQ(Events("analytics").size(), std::size_t{1});
    const auto start = Events("analytics")[0];
    EXPECT_EQ(start["name"], "game_start");
    EXPECT_EQ(start["params"]["where"], "play");
    EXPECT_EQ(start["params"]["level"], 1);
    // Less than start + 1 means the same frame is allowed, but no later one.
    EXPECT_LT(Events("level")[0]["frame"], start["frame"].get<int>() + 1);
    EXPECT_EQ(Label("LevelLabel"), "Level 1");
    EXPECT_EQ(Label("TimeLabel"), "5");
}

TEST_F(ScreensTest, TheLabelsFollowTheLevelTheCoinsAndTheTime) {
    PlayerData::LevelId().SetValue(7);
    Play();
    EXPECT_EQ(Label("LevelLabel"), "Level 7");
    game().UnlockNextLevel();
    EXPECT_EQ(Label("LevelLabel"), "Level 8");
    PlayerData::AddItem(MyGame::ConsumableItemType::Coin, 250);
    EXPECT_EQ(Label("CoinLabel"), "250");
    game().SetGameStatus(GameStatus::Attack);
    // 5 - 0.99 leaves 4.01, shown as 4.
    game().UpdateGameTime(0.99f);
    EXPECT_EQ(Label("TimeLabel"), "4");
    game().AddGameTime(30);
    EXPECT_EQ(Label("TimeLabel"), "4") << "the label waits for the time event";
}

TEST_F(ScreensTest, SettingsHideThePlayFieldOnlyDuringALevel) {
    Click("SettingButton");
    EXPECT_THAT(Values("screen", "name"), ::testing::Contains("UISetting"));
    EXPECT_FALSE(game().IsPause());
    EXPECT_TRUE(game().m_PlayRoot->activeSelf());
    // Closed before Play, which clicks an element of the home screen.
    GameFramework::UIManager::Instance().Close();
    Frames(2);
    Play();
    Click("SettingButton");
    EXPECT_TRUE(game().IsPause());
    EXPECT_FALSE(game().m_PlayRoot->activeSelf());
}

TEST_F(ScreensTest, PauseChangesToThePauseState) {
    Play();
    Click("PauseButton");
    EXPECT_TRUE(fsm().IsState<MyGame::PauseState>());
    EXPECT_TRUE(game().IsPause());
    EXPECT_THAT(Values("screen", "name"), ::testing::Contains("UIPause"));
}

TEST_F(ScreensTest, SkipNeedsAnEarnedRewardAndThenLoadsTheNextLevelInPlace) {
    PlayerData::FirstGame().SetValue(false);
    Play();
    // Counting the fixture's 3 frames, Play's 4 and this click's 2, about 0.15 s have run; the
    // test ads need 0.1 s to start and 0.1 s to load.
    Click("SkipButton");
    EXPECT_THAT(Values("toast", "text"), ElementsAre("ad not loaded"));
    Run(1.0);
    Click("SkipButton");
    ASSERT_TRUE(ads::AdSdk::Get().CloseAd());  // at once: no reward
    Frames(2);
    EXPECT_EQ(PlayerData::LevelId().Value(), 1);
    Run(0.5);
    Click("SkipButton");
    // 1.2 s passes the 1.0 s that earns the reward; closing early above left the level at 1.
    Run(1.2);
    ASSERT_TRUE(ads::AdSdk::Get().CloseAd());
    Frames(2);
    EXPECT_EQ(PlayerData::LevelId().Value(), 2);
    // One load for Play and one for the skip: the unrewarded ad did not reload the level.
    EXPECT_THAT(Values("level", "id"), ElementsAre("1", "2"));
    EXPECT_TRUE(fsm().IsState<MyGame::GameState>());
    EXPECT_EQ(Label("LevelLabel"), "Level 2");
}

TEST_F(ScreensTest, MoreGamesOpensTheConfiguredAddressEveryTime) {
    Click("GameCenter");
    Frames(1);
    Click("GameCenter");
    const auto urls = Values("open_url", "url");
    ASSERT_EQ(urls.size(), std::size_t{2});
    EXPECT_EQ(urls[0], urls[1]);
    EXPECT_EQ(urls[0], MyGame::AppLinks::MoreGames());
    // Start and end are checked, leaving the host in between open.
    EXPECT_THAT(urls[0], ::testing::StartsWith("https://"));
    EXPECT_THAT(urls[0], ::testing::EndsWith("/api/v1/load?appName=com.vantle.app"));
    EXPECT_THAT(MyGame::AppLinks::PrivacyPolicy(), ::testing::StartsWith("https://"));
}

}  // namespace
}  // namespace loop_test
