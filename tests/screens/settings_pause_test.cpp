// The settings and pause screens over the real game scene: the switches and their sprites, the
// play field hidden and shown, the quit flow and the three ways out of the pause.
#include "screens_fixture.h"

#include "engine/ui/image.h"
#include "framework/user_settings.h"
#include "game/game_state.h"
#include "game/main_state.h"
#include "game/pause_state.h"
#include "screens/ui_pause.h"
#include "screens/ui_setting.h"

namespace screens_test {
namespace {

using GameFramework::UserSettings;
using MyGame::GameStatus;

// Adds two readings the tests share: the sprite an image shows and whether the play field is
// switched on. Each test gets a freshly loaded game, so one that switches the sound off doesn't
// have to restore it.
class SettingsPause : public ScreensGame {
  protected:
    // The sprite an image of a screen shows, by the asset's file name ("switch_on").
    std::string SpriteOf(const std::string& target) {
        // The target must name an object that carries an Image.
        auto* image = Find(target)->GetComponent<engine::Image>();
        // An image with no sprite yields an empty name, which then fails a comparison with a name
        // like "switch_on" instead of stopping the test here.
        std::string path = image->sprite ? image->sprite->assetPath() : "";
        std::size_t slash = path.rfind('/');
        std::size_t dot = path.rfind('.');
        // For "Kit/switch_on.png" slash is 3 and dot is 13, so 9 characters from index 4 give
        // "switch_on". Without a slash, npos + 1 wraps to 0 and the name starts at the beginning.
        return path.empty() ? "" : path.substr(slash + 1, dot - slash - 1);
    }
    bool PlayFieldShown() { return Game().m_PlayRoot->activeSelf(); }
};

TEST_F(SettingsPause, OverTheHomeScreenTheQuitButtonIsHiddenAndThePlayFieldLeftAlone) {
    // Kept to compare with afterwards, so the test holds whichever way the home screen leaves the
    // play field.
    const bool shownBefore = PlayFieldShown();
    Click("SettingButton");
    EXPECT_TRUE(Visible("UISetting.m_Audio"));
    EXPECT_FALSE(Visible("UISetting.m_Quit"));
    EXPECT_FALSE(Game().IsPause());
    Click("UISetting.m_CloseButton");
    // The whole list is compared, so an extra screen opening or a changed order fails too. The
    // home screen is hidden and shown again, never closed.
    EXPECT_EQ(ScreenChanges(),
              (std::vector<std::string>{"open UISetting", "hide UIMain", "show UISetting",
                                        "close UISetting", "show UIMain"}));
    EXPECT_FALSE(Game().IsPause());
    EXPECT_EQ(PlayFieldShown(), shownBefore);
    EXPECT_TRUE(IsState<MyGame::MainState>());
}

TEST_F(SettingsPause, DuringALevelTheCountdownStopsWhileTheSettingsAreOpen) {
    StartAttack();
    Run(1.0);
    Click("SettingButton");
    EXPECT_TRUE(Visible("UISetting.m_Quit"));
    EXPECT_FALSE(PlayFieldShown());
    // Read once the settings are open, so the frames of the opening click can't change it.
    const int left = Game().GameTime();
    Run(2.0);
    EXPECT_EQ(Game().GameTime(), left) << "no countdown while the play field is hidden";
    Click("UISetting.m_CloseButton");
    EXPECT_TRUE(PlayFieldShown());
    EXPECT_FALSE(Game().IsPause());
    EXPECT_TRUE(Visible("PauseButton")) << "back on the in-game screen";
    // Longer than one second, so the whole-second value must drop whatever fraction was left when
    // the settings opened.
    Run(1.1);
    EXPECT_LT(Game().GameTime(), left) << "the level goes on";
}

TEST_F(SettingsPause, QuitGoesHomeWhetherOrNotAnInterstitialIsReady) {
    for (bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "interstitial ready" : "none ready");
        Ads().settings().fill = fill;
        // An ad that is already loaded can outlast a change of fill, so the first quit of a pass
        // may still meet one from the pass before; the second quit repeats the flow after that.
        // Each round ends at home, where StartAttack enters the level again.
        for (int quit = 0; quit < 2; ++quit) {
            StartAttack();
            Click("SettingButton");
            Click("UISetting.m_Quit");
            EXPECT_TRUE(IsState<MyGame::MainState>());
            EXPECT_FALSE(PlayFieldShown());
            EXPECT_TRUE(Visible("LevelEntrance"));
            Run(0.3);
        }
    }
}

TEST_F(SettingsPause, SwitchSpritesAndIconsFollowTheirSwitchesOnBothScreensAtEveryShow) {
    StartAttack();
    Click("SettingButton");
    EXPECT_EQ(SpriteOf("UISetting.m_Audio"), "switch_on");
    EXPECT_EQ(SpriteOf("UISetting.m_Vibrate"), "switch_on");

    // From here the pair (sound, music) goes from on, on to off, off; the music button makes it
    // off, on; the sound button then flips both, giving on, off. The checks below follow these
    // steps, so the order of clicks matters.
    Click("UISetting.m_Audio");  // sound and, with it, music off
    EXPECT_FALSE(UserSettings::AudioEnabled().Value());
    EXPECT_FALSE(UserSettings::MusicEnabled().Value());
    EXPECT_EQ(SpriteOf("UISetting.m_Audio"), "switch_off");
    EXPECT_EQ(SpriteOf("UISetting/Panel/Sound/Icon"), "icon_sound_off") << "the row's icon too";
    Click("UISetting.m_Vibrate");
    EXPECT_FALSE(UserSettings::VibrateEnabled().Value());
    EXPECT_EQ(SpriteOf("UISetting.m_Vibrate"), "switch_off");
    EXPECT_EQ(SpriteOf("UISetting/Panel/Vibrate/Icon"), "icon_vibrate_off");
    EXPECT_TRUE(
        test_support::HasEvent(Trace(), "store", {{"key", "setting_vibrate"}, {"value", 0}}));
    Click("UISetting.m_CloseButton");

    Click("PauseButton");
    EXPECT_EQ(SpriteOf("UIPause.m_AudioBtn"), "switch_off") << "changed on the other screen";
    EXPECT_EQ(SpriteOf("UIPause.m_MusicBtn"), "switch_off");
    EXPECT_EQ(SpriteOf("UIPause/Panel/Sound/Icon"), "icon_sound_off");
    EXPECT_EQ(SpriteOf("UIPause/Panel/Music/Icon"), "icon_music_off");
    Run(0.3);                     // the scale-in lets input through only at its end
    Click("UIPause.m_MusicBtn");  // music alone comes back
    EXPECT_TRUE(UserSettings::MusicEnabled().Value());
    EXPECT_FALSE(UserSettings::AudioEnabled().Value());
    EXPECT_EQ(SpriteOf("UIPause.m_MusicBtn"), "switch_on");
    EXPECT_EQ(SpriteOf("UIPause.m_AudioBtn"), "switch_off");
    Click("UIPause.m_AudioBtn");  // sound on, and the music flips off with it
    EXPECT_TRUE(UserSettings::AudioEnabled().Value());
    EXPECT_FALSE(UserSettings::MusicEnabled().Value());
    EXPECT_EQ(SpriteOf("UIPause.m_AudioBtn"), "switch_on");
    EXPECT_EQ(SpriteOf("UIPause.m_MusicBtn"), "switch_off") << "no sprite lags behind";
    EXPECT_EQ(SpriteOf("UIPause/Panel/Sound/Icon"), "icon_sound_on");
    EXPECT_EQ(SpriteOf("UIPause/Panel/Music/Icon"), "icon_music_off");
    Click("UIPause.m_Close");

    // Reopens a screen that last showed the sound as off; the change was made on the pause screen,
    // so the sprites must be set again at this show.
    Click("SettingButton");
    EXPECT_EQ(SpriteOf("UISetting.m_Audio"), "switch_on");
    EXPECT_EQ(SpriteOf("UISetting/Panel/Sound/Icon"), "icon_sound_on");
}

TEST_F(SettingsPause, PauseThenResumeGoesOnWithTheSameLevelAndTimeLeft) {
    StartAttack();
    Run(1.5);
    // Taken before the pause click, so the equality below also needs no whole second to end in the
    // few frames the two clicks run. Changing the run time above can move a tick into them.
    const int left = Game().GameTime();
    Click("PauseButton");
    EXPECT_TRUE(IsState<MyGame::PauseState>());
    EXPECT_FALSE(PlayFieldShown());
    Run(2.0);
    // Drops the events of starting and pausing, so the empty checks and the screen list below
    // speak of the resume alone.
    ClearTrace();
    Click("UIPause.m_Close");
    EXPECT_TRUE(IsState<MyGame::GameState>());
    EXPECT_TRUE(PlayFieldShown());
    EXPECT_EQ(Game().GetGameStatus(), GameStatus::Attack);
    EXPECT_EQ(Game().GameTime(), left);
    EXPECT_TRUE(Events("status").empty()) << "no new start";
    EXPECT_TRUE(Events("level").empty());
    EXPECT_EQ(ScreenChanges(),
              (std::vector<std::string>{"close UIPause", "open UIGame", "show UIGame"}));
}

TEST_F(SettingsPause, PauseThenAgainStartsTheLevelAfreshAndHomeLeavesIt) {
    StartAttack();
    Click("PauseButton");
    // The pause screen takes input only when its scale-in has ended; an earlier click on its
    // buttons would do nothing.
    Run(0.3);
    ClearTrace();
    Click("UIPause.m_Again");
    EXPECT_EQ(test_support::FieldOfEach(Trace(), "status", "status"),
              (std::vector<std::string>{"Start", "Destroy", "Ready"}));
    // Fatal on purpose: the next line indexes the first event, which must exist.
    ASSERT_EQ(Events("level").size(), 1u);
    EXPECT_EQ(Events("level")[0]["id"], 1);

    // This pause comes while the restarted level is still waiting for its line, so leaving for
    // home is covered without an attack under way.
    Click("PauseButton");
    Run(0.3);
    Click("UIPause.m_Home");
    EXPECT_TRUE(IsState<MyGame::MainState>());
    EXPECT_TRUE(Visible("LevelEntrance"));
    EXPECT_FALSE(PlayFieldShown());
}

}  // namespace
}  // namespace screens_test
