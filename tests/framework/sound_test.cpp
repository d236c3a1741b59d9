/*
 * Checks the sound manager together with the stored switches for sound, music and vibration.
 * StartHelper builds the scene's helper, which hands its clips to the manager and starts the music
 * if the switches allow it. A trace listener turns sounds into short texts in played, which the
 * tests compare along with the state of the music source and the stored numbers. The switches are
 * static, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include "framework/sound_manager.h"
#include "framework/user_settings.h"
#include "saved_store_fixture.h"

namespace {

using GameFramework::SoundHelper;
using GameFramework::SoundManager;
using GameFramework::UserSettings;

// The clip has no sample data; the tests need its name, which appears in played, and its length.
std::shared_ptr<engine::AudioClip> Clip(const char* name, double seconds) {
    return std::make_shared<engine::AudioClip>(std::vector<std::uint8_t>{}, name, seconds);
}

class SoundTest : public saved_test::SavedStoreTest {
  protected:
    SoundTest() {
        UserSettings::ResetForTests();
        sounds = engine::Trace::AddListener([this](const engine::TraceFields& e) {
            if (e["type"] == "sound") {
                played.push_back(e["clip"].get<std::string>() + "@" +
                                 std::to_string(e["volume"].get<double>()).substr(0, 4));
            }
        });
    }
    // Runs before the base destructor, so the listener is removed while the engine still exists.
    // Handlers added to the static event are cleared because they may refer to a finished test's
    // locals.
    ~SoundTest() override {
        engine::Trace::RemoveListener(sounds);
        UserSettings::ResetForTests();
        SoundManager::OnAudioEnableChanged.Clear();
    }

    // The game scene's helper with its five clips, started as the scene's first frame does.
    void StartHelper() {
        engine::GameObject& go = engine::GameObject::Create("Sound");
        // Kept inactive until the clips are assigned, so the helper does not start without them.
        // The frame after activation lets it start.
        go.SetActive(false);
        auto& helper = go.AddComponent<SoundHelper>();
        helper.m_MusicClip = Clip("music", 8.0);
        helper.m_ButtonClip = Clip("button", 0.1);
        helper.m_WinClip = Clip("win", 1.0);
        helper.m_FailClip = Clip("fail", 1.0);
        helper.m_ToothClip = Clip("tooth", 0.5);
        go.SetActive(true);
        engine::Engine::Current().Frame(1.0 / 60.0);
    }

    engine::AudioSource& Music() {
        std::vector<engine::AudioSource*> sources;
        SoundManager::Instance().gameObject().GetComponents(sources);
        // Takes the first source on the manager's object as the music; at() throws if there is
        // none.
        return *sources.at(0);
    }

    std::vector<std::string> played;
    int sounds = 0;
};

TEST_F(SoundTest, FreshInstallPlaysMusicAndClicksAtHalfVolume) {
    StartHelper();
    EXPECT_TRUE(UserSettings::AudioEnabled().Value());
    EXPECT_TRUE(UserSettings::MusicEnabled().Value());
    EXPECT_TRUE(UserSettings::VibrateEnabled().Value());
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_TRUE(Music().loop);
    SoundManager::Instance().PlayAudio("Button", 1.0f);
    // The button was asked for at 1.0 but plays at 0.50, while the music plays at 0.70.
    EXPECT_EQ(played, (std::vector<std::string>{"music@0.70", "button@0.50"}));
    EXPECT_EQ(SoundManager::Instance().GetAudioClip("Tooth")->name(), "tooth");
    EXPECT_EQ(SoundManager::Instance().GetAudioClip("Nothing"), nullptr);
}

TEST_F(SoundTest, EnableAudioFlipsSoundAndMusicAndStoresThem) {
    StartHelper();
    std::vector<bool> raised;
    SoundManager::OnAudioEnableChanged.Add([&](bool on) { raised.push_back(on); });
    SoundManager& sound = SoundManager::Instance();
    // Takes no argument and flips both switches, from on to off here, storing each as 0.
    sound.EnableAudio();
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_EQ(Store().GetInt("setting_audio", -1), 0);
    EXPECT_EQ(Store().GetInt("setting_music", -1), 0);
    played.clear();
    sound.PlayAudio("Button", 1.0f);
    // An unknown name passes silently while sound is off; the same call throws further down, once
    // sound is on again.
    sound.PlayAudio("NeverRegistered", 1.0f);  // sound off: nothing is looked up
    EXPECT_TRUE(played.empty());

    sound.EnableAudio();
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(played, (std::vector<std::string>{"music@0.70"})) << "the music restarts";
    EXPECT_THROW(sound.PlayAudio("NeverRegistered", 1.0f), engine::KeyNotFoundException);
    // The name decides, not the clip: a different clip under "Win" is still refused.
    EXPECT_THROW(sound.AddAudioClip("Win", Clip("again", 1)), engine::DuplicateKeyException);
}

TEST_F(SoundTest, TogglesAreTogglesNotSetters) {
    StartHelper();
    SoundManager& sound = SoundManager::Instance();
    sound.EnableMusic();
    EXPECT_FALSE(Music().isPlaying());
    // Music was already off, so this flips sound to off and music back to on. The two end up
    // opposite, and music plays while sound is disabled.
    sound.EnableAudio();
    EXPECT_FALSE(UserSettings::AudioEnabled().Value());
    EXPECT_TRUE(UserSettings::MusicEnabled().Value()) << "music follows its own last state";
    EXPECT_TRUE(Music().isPlaying());

    // Two flips return to on, which is stored as 1.
    UserSettings::ToggleVibrate();
    UserSettings::ToggleVibrate();
    EXPECT_EQ(Store().GetInt("setting_vibrate", -1), 1);
    EXPECT_TRUE(sound.GetMusicSetting());
}

TEST_F(SoundTest, StoredSwitchesAreReadAtFirstUse) {
    // Must come before StartHelper, as the switches are read from the store at first use and then
    // kept.
    Store().SetInt("setting_audio", 0);
    Store().SetInt("setting_music", 0);
    StartHelper();
    EXPECT_FALSE(Music().isPlaying()) << "music off: the track is set but does not start";
    played.clear();
    SoundManager::Instance().PlayAudio("Button", 1.0f);
    EXPECT_TRUE(played.empty());
}

}  // namespace
