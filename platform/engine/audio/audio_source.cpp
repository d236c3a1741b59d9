/*
 * Plays clips through the audio backend and remembers the voice ids it gets back: one main voice
 * in voice_, where 0 means none, and a list of overlapping one-shots. Play and PlayOneShot both
 * start sounds through StartVoice, which uses the current engine's audio system. Stopping, volume
 * changes and isPlaying go through BackendIfAny instead, so they cope with there being no engine
 * or audio system.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"

#include <algorithm>

namespace engine {
namespace {
AudioBackend* BackendIfAny() {
    Engine* engine = Engine::CurrentOrNull();
    auto* system = engine != nullptr ? engine->FindService<AudioSystem>() : nullptr;
    return system != nullptr ? &system->backend() : nullptr;
}
}  // namespace

AudioSource::AudioSource() {
    ComponentRegistry::EnsureRegistered<AudioSource>();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolumes();
}

// Recomputes each voice from its own scale: with volume_ at 0.5, a one-shot started at 0.5 plays
// at 0.25. Muting sends 0 but keeps volume_ and the scales, so unmuting restores the levels.
void AudioSource::ApplyVolumes() {
    AudioBackend* backend = BackendIfAny();
    if (backend == nullptr) {
        return;
    }
    if (voice_ != 0) {
        backend->SetVolume(voice_, Effective(1.0f));
    }
    for (const OneShot& s : oneShots_) {
        backend->SetVolume(s.voice, Effective(s.scale));
    }
}

int AudioSource::StartVoice(const std::shared_ptr<AudioClip>& c, float scale, bool looped,
                            bool oneShot) {
    float v = Effective(scale);
    // Emitted before the backend is asked, so the trace shows the attempt even when the backend
    // returns 0.
    Trace::Emit("sound", {{"clip", c->name()}, {"source", gameObject().name()}, {"volume", v}});
    AudioVoiceRequest request{c, gameObject().name(), v, looped, priority, oneShot};
    return Engine::Current().Service<AudioSystem>().backend().Play(request);
}

void AudioSource::Play() {
    if (AudioBackend* backend = BackendIfAny(); backend != nullptr && voice_ != 0) {
        backend->Stop(voice_);  // one-shots play on
    }
    // Cleared before the clip check, so that playing an empty clip ends the old sound and leaves
    // isPlaying false.
    voice_ = 0;
    if (!clip) {
        return;
    }
    voice_ = StartVoice(clip.shared(), 1.0f, loop, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (oneShot == nullptr) {
        return;
    }
    AudioBackend& backend = Engine::Current().Service<AudioSystem>().backend();
    // Nothing tells the source that a one-shot has ended, so finished ones are dropped here;
    // otherwise the list would grow with each sound until Stop.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
    int voice = StartVoice(oneShot, volumeScale, false, true);
    if (voice != 0) {
        oneShots_.push_back({voice, volumeScale});
    }
}

void AudioSource::Stop() {
    AudioBackend* backend = BackendIfAny();
    if (backend != nullptr) {
        if (voice_ != 0) {
            backend->Stop(voice_);
        }
        for (const OneShot& s : oneShots_) {
            backend->Stop(s.voice);
        }
    }
    voice_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    AudioBackend* backend = BackendIfAny();
    return backend != nullptr && voice_ != 0 && backend->IsPlaying(voice_);
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Field(visitor, "clip", clip);
    Field(visitor, "loop", loop);
    Field(visitor, "volume", volume_);
    Field(visitor, "priority", priority);
    Field(visitor, "mute", mute_);
}

}  // namespace engine
