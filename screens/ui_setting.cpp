/*
 * Runs the settings screen: its switches write the saved settings and redraw from them, and its
 * quit button leads back to the main state. Whether a level is being played is asked of FsmManager
 * each time it matters, so the one screen serves both over the home screen and during a level.
 */
#include "screens/ui_setting.h"

#include "framework/fsm_manager.h"
#include "framework/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/user_settings.h"
#include "game/app_links.h"
#include "game/game_manager.h"
#include "game/game_state.h"
#include "game/main_state.h"
#include "screens/switch_icon.h"
#include "screens/switch_sprite.h"
#include "services/ad_manager.h"

namespace MyGame {

using GameFramework::UserSettings;

void UISetting::VisitFields(engine::FieldVisitor& visitor) {
    UIBase::VisitFields(visitor);
    engine::Field(visitor, "m_Audio", m_Audio);
    engine::Field(visitor, "m_Vibrate", m_Vibrate);
    engine::Field(visitor, "m_Quit", m_Quit);
    engine::Field(visitor, "m_Privacy", m_Privacy);
    engine::Field(visitor, "m_SwitchSprites", m_SwitchSprites);
    engine::Field(visitor, "m_QuitSprites", m_QuitSprites);
}

// Show refreshes through these images without a check, so they are fetched here and not in
// OnStart; this step has to come before the first show.
void UISetting::OnCreate() {
    UIBase::OnCreate();
    m_AudioImage = m_Audio->GetComponent<engine::Image>();
    m_VibrateImage = m_Vibrate->GetComponent<engine::Image>();
    m_QuitImage = m_Quit->GetComponent<engine::Image>();
}

void UISetting::OnStart() {
    UIBase::OnStart();
    m_Audio->onClick.AddListener(*this, [this] { ToggleAudio(); });
    m_Vibrate->onClick.AddListener(*this, [this] { ToggleVibrate(); });
    m_Quit->onClick.AddListener(*this, [this] { OnQuitClick(); });
    m_Privacy->onClick.AddListener(*this, [this] { OnPrivacyClick(); });
    RefreshAudioIcon();
    RefreshVibrateIcon();
}

void UISetting::Show() {
    UIBase::Show();
    m_Quit->gameObject().SetActive(GameFramework::FsmManager::Instance().IsState<GameState>());
    RefreshAudioIcon();
    RefreshVibrateIcon();
}

void UISetting::OnClose() {
    UIBase::OnClose();
    if (GameFramework::FsmManager::Instance().IsState<GameState>()) {
        GameManager::Instance().ShowGame();
    }
}

void UISetting::ToggleAudio() {
    GameFramework::SoundManager::Instance().EnableAudio();
    // The sound switch flips the music as well. There is no music button to redraw here, but the
    // refresh also reaches any music SwitchIcon under the screen.
    RefreshAudioIcon();
}

void UISetting::ToggleVibrate() {
    UserSettings::ToggleVibrate();
    RefreshVibrateIcon();
}

// Two quits on the same screen object can take different paths. If an interstitial is ready at the
// first, the flag is set and the request made; the next quit clears the flag and goes home without
// a request, and the one after asks again. With none ready the flag stays false, so each quit
// makes the request.
void UISetting::OnQuitClick() {
    GameFramework::UIManager::Instance().Close(*this);
    // Outside a level the click only closes the screen.
    if (!GameFramework::FsmManager::Instance().IsState<GameState>()) {
        return;
    }
    if (m_QuitAdShown) {
        m_QuitAdShown = false;
        BackToMain();
        return;
    }
    GameFramework::ADManager& ads = GameFramework::ADManager::Instance();
    if (ads.IsInterAdReady()) {
        m_QuitAdShown = true;
    }
    // The callback captures nothing, so it does not rely on the screen closed above.
    ads.ShowInterAd("setting", [] { BackToMain(); });
}

void UISetting::OnPrivacyClick() {
    AppLinks::Open(AppLinks::PrivacyPolicy());
}

void UISetting::RefreshAudioIcon() {
    m_AudioImage->sprite = SwitchSprite(m_SwitchSprites, UserSettings::AudioEnabled().Value());
    RefreshSwitchIcons(*this);
}

void UISetting::RefreshVibrateIcon() {
    m_VibrateImage->sprite = SwitchSprite(m_SwitchSprites, UserSettings::VibrateEnabled().Value());
    RefreshSwitchIcons(*this);
}

void UISetting::BackToMain() {
    GameFramework::FsmManager::Instance().ChangeState<MainState>();
}

}  // namespace MyGame
