/*
 * Plays one looped music track and named one-shot effects through two audio sources on the same
 * object. OnCreate must run first, since it makes both sources; SoundHelper::Start then supplies
 * the clips. PlayAudio checks the cached m_AudioOn, while the music paths read the saved setting
 * each time. The two Enable methods are toggles that update the saved settings along with
 * playback.
 */
#include "framework/sound_manager.h"

#include "engine/store/key_value_store.h"
#include "framework/user_settings.h"

namespace GameFramework {

void SoundManager::OnCreate() {
    MonoSingleton::OnCreate();
    // A duplicate leaves before any source is added to its object.
    if (!IsRegisteredInstance()) {
        return;  // a duplicate, already on its way out
    }
    m_MusicSource = &gameObject().AddComponent<engine::AudioSource>();
    m_AudioSource = &gameObject().AddComponent<engine::AudioSource>();
    m_MusicSource->priority = 127;
    m_AudioOn = UserSettings::AudioEnabled().Value();
    m_AudioSource->SetVolume(0.5f);
}

void SoundManager::PlayAudio(const std::string& name, float volumeScale) {
    // The switch is tested before the lookup, so a name is checked only while sound is on.
    if (!m_AudioOn) {
        return;
    }
    auto it = m_AudioClips.find(name);
    if (it == m_AudioClips.end()) {
        throw engine::KeyNotFoundException("The given key '" + name +
                                           "' was not present in the dictionary.");
    }
    m_AudioSource->PlayOneShot(it->second, volumeScale);
}

void SoundManager::AddMusicClip(std::shared_ptr<engine::AudioClip> clip) {
    m_MusicSource->clip = std::move(clip);
    m_MusicSource->loop = true;
    m_MusicSource->SetVolume(0.7f);
    // The track is assigned even when music is off, so that EnableMusic has something to play
    // later.
    if (UserSettings::MusicEnabled().Value()) {
        m_MusicSource->Play();
    }
}

void SoundManager::AddAudioClip(const std::string& name, std::shared_ptr<engine::AudioClip> clip) {
    // On a repeated name emplace keeps the first clip in the map, and the call raises.
    if (!m_AudioClips.emplace(name, std::move(clip)).second) {
        throw engine::DuplicateKeyException(
            "An item with the same key has already been added. Key: " + name);
    }
}

std::shared_ptr<engine::AudioClip> SoundManager::GetAudioClip(const std::string& name) const {
    auto it = m_AudioClips.find(name);
    // An unknown name gives null here, where PlayAudio raises.
    return it == m_AudioClips.end() ? nullptr : it->second;
}

void SoundManager::EnableAudio() {
    // The sound and music switches are saved together, so they never part.
    engine::StoreTransaction switchPair;
    m_AudioOn = !UserSettings::AudioEnabled().Value();
    UserSettings::AudioEnabled().SetValue(m_AudioOn);
    // Listeners run once m_AudioOn and the setting hold the new state, but before the music switch
    // flips.
    if (OnAudioEnableChanged.HasListeners()) {
        OnAudioEnableChanged.Invoke(m_AudioOn);
    }
    EnableMusic();
}

void SoundManager::EnableMusic() {
    // The flip starts from the saved setting because m_MusicOn begins as false whatever that
    // setting is: with music saved as on, flipping the field would give on again instead of
    // stopping the track.
    m_MusicOn = !UserSettings::MusicEnabled().Value();
    if (m_MusicOn) {
        m_MusicSource->Play();
    } else {
        m_MusicSource->Stop();
    }
    UserSettings::MusicEnabled().SetValue(m_MusicOn);
}

bool SoundManager::GetMusicSetting() const {
    // A key that was never stored counts as on; a stored integer other than 1 counts as off.
    return engine::KeyValueStore::Default().GetInt("setting_music", 1) == 1;
}

void SoundHelper::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_MusicClip", m_MusicClip);
    engine::Field(visitor, "m_ButtonClip", m_ButtonClip);
    engine::Field(visitor, "m_WinClip", m_WinClip);
    engine::Field(visitor, "m_FailClip", m_FailClip);
    engine::Field(visitor, "m_ToothClip", m_ToothClip);
}

// AddAudioClip accepts each name once per manager, so these registrations must not be repeated on
// the same one.
void SoundHelper::Start() {
    SoundManager& sound = SoundManager::Instance();
    sound.AddMusicClip(m_MusicClip.shared());
    sound.AddAudioClip("Button", m_ButtonClip.shared());
    sound.AddAudioClip("Win", m_WinClip.shared());
    sound.AddAudioClip("Fail", m_FailClip.shared());
    sound.AddAudioClip("Tooth", m_ToothClip.shared());
}

}  // namespace GameFramework
