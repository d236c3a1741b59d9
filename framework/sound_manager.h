#pragma once
// The music track and the named one-shot effects, under the player's sound and music switches.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/event.h"
#include "framework/mono_singleton.h"

#include <map>
#include <memory>
#include <string>

namespace GameFramework {

class SoundManager : public MonoSingleton<SoundManager> {
  public:
    // Raised by EnableAudio with the new sound state.
    static inline Event<bool> OnAudioEnableChanged;

    // Plays the named effect once at `volumeScale` (of the effect volume 0.5) when sound is on;
    // an unregistered name then raises engine::KeyNotFoundException.
    void PlayAudio(const std::string& name, float volumeScale);
    // Sets the looped music track and starts it when music is on.
    void AddMusicClip(std::shared_ptr<engine::AudioClip> clip);
    // A name already registered raises engine::DuplicateKeyException.
    void AddAudioClip(const std::string& name, std::shared_ptr<engine::AudioClip> clip);
    std::shared_ptr<engine::AudioClip> GetAudioClip(const std::string& name) const;
    // Flips the sound switch, and the music switch with it.
    void EnableAudio();
    // Flips the music switch.
    void EnableMusic();
    // Reads "setting_music" from the store itself.
    bool GetMusicSetting() const;

  protected:
    void OnCreate() override;

  private:
    engine::Ref<engine::AudioSource> m_MusicSource;
    engine::Ref<engine::AudioSource> m_AudioSource;
    bool m_MusicOn = false;
    bool m_AudioOn = false;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> m_AudioClips;
};

// Hands the scene's clips to the SoundManager before the first frame.
class SoundHelper : public engine::ScriptBehaviour {
  public:
    engine::AssetRef<engine::AudioClip> m_MusicClip;
    engine::AssetRef<engine::AudioClip> m_ButtonClip;
    engine::AssetRef<engine::AudioClip> m_WinClip;
    engine::AssetRef<engine::AudioClip> m_FailClip;
    engine::AssetRef<engine::AudioClip> m_ToothClip;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Start() override;
};

}  // namespace GameFramework
