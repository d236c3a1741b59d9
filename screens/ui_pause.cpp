/*
 * Wires the pause screen's buttons and draws its two switch images from the saved settings. The
 * ways out differ in the state they change to and in whether the resume flag is set first. A
 * toggle goes through SoundManager and then redraws from UserSettings, so the image shows the
 * stored value and not a guess kept by the screen.
 */
#include "screens/ui_pause.h"

#include "framework/fsm_manager.h"
#include "framework/sound_manager.h"
#include "framework/user_settings.h"
#include "game/game_manager.h"
#include "game/game_state.h"
#include "game/main_state.h"
#include "screens/switch_icon.h"
#include "screens/switch_sprite.h"

namespace MyGame {

using GameFramework::FsmManager;
using GameFramework::UserSettings;

void UIPause::VisitFields(engine::FieldVisitor& visitor) {
    UIBase::VisitFields(visitor);
    engine::Field(visitor, "m_MusicBtn", m_MusicBtn);
    engine::Field(visitor, "m_AudioBtn", m_AudioBtn);
    engine::Field(visitor, "m_Home", m_Home);
    engine::Field(visitor, "m_Again", m_Again);
    engine::Field(visitor, "m_Close", m_Close);
    engine::Field(visitor, "m_MusicIcon", m_MusicIcon);
    engine::Field(visitor, "m_AudioIcon", m_AudioIcon);
}

void UIPause::OnInit() {
    UIBase::OnInit();
    m_Home->onClick.AddListener(*this, [this] { OnHomeClick(); });
    m_Again->onClick.AddListener(*this, [this] { OnAgainClick(); });
    m_Close->onClick.AddListener(*this, [this] { OnCloseClick(); });
    m_MusicBtn->onClick.AddListener(*this, [this] { ToggleMusic(); });
    m_AudioBtn->onClick.AddListener(*this, [this] { ToggleAudio(); });
    // The images must be fetched before the two refreshes below, which use them without a check.
    m_AudioImage = m_AudioBtn->GetComponent<engine::Image>();
    m_MusicImage = m_MusicBtn->GetComponent<engine::Image>();
    RefreshAudioIcon();
    RefreshMusicIcon();
}

void UIPause::Show() {
    UIBase::Show();
    // The first show comes before OnInit has fetched the images; OnInit refreshes then.
    if (m_AudioImage && m_MusicImage) {
        RefreshAudioIcon();
        RefreshMusicIcon();
    }
}

void UIPause::OnHomeClick() {
    FsmManager::Instance().ChangeState<MainState>();
}

// Unlike OnCloseClick, this leaves the resume flag alone, so entering the game state starts the
// level over.
void UIPause::OnAgainClick() {
    FsmManager::Instance().ChangeState<GameState>();
}

void UIPause::OnCloseClick() {
    // Set before the state change, because the game state takes the flag into account on entry.
    GameManager::Instance().SetIsResume(true);
    FsmManager::Instance().ChangeState<GameState>();
}

void UIPause::ToggleMusic() {
    GameFramework::SoundManager::Instance().EnableMusic();
    RefreshMusicIcon();
}

// The sound switch flips the music too, so both sprites follow.
void UIPause::ToggleAudio() {
    GameFramework::SoundManager::Instance().EnableAudio();
    RefreshAudioIcon();
    RefreshMusicIcon();
}

void UIPause::RefreshAudioIcon() {
    m_AudioImage->sprite = SwitchSprite(m_AudioIcon, UserSettings::AudioEnabled().Value());
    // Covers every SwitchIcon under the screen, whichever switch it shows, so either refresh
    // method brings them all up to date.
    RefreshSwitchIcons(*this);
}

void UIPause::RefreshMusicIcon() {
    m_MusicImage->sprite = SwitchSprite(m_MusicIcon, UserSettings::MusicEnabled().Value());
    RefreshSwitchIcons(*this);
}

}  // namespace MyGame
