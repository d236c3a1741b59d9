#pragma once
// Plays audio clips on its object. Play starts the clip from its beginning (restarting it if it
// was playing); PlayOneShot plays a clip once at volume * volumeScale, overlapping whatever else
// the source plays. Stop silences the source (its clip and its one-shots); so do disabling and
// destroying it. Every play emits a trace event "sound" with the clip, the source's object name
// and the volume.

#include "engine/assetref/asset_ref.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

#include <vector>

namespace engine {

class AudioSource : public Behaviour {
  public:
    AudioSource();

    AssetRef<AudioClip> clip;
    bool loop = false;
    int priority = 128;  // 0 most important .. 256 least

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1, applied to what plays now
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    bool isPlaying() const;
    // Nothing plays for an empty clip.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

    void VisitFields(FieldVisitor& visitor) override;

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct OneShot {
        int voice;
        float scale;
    };
    int StartVoice(const std::shared_ptr<AudioClip>& clip, float scale, bool loop, bool oneShot);
    float Effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyVolumes();

    float volume_ = 1.0f;
    bool mute_ = false;
    int voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
