#pragma once
// The engine's audio output, one per Engine (Engine::Current().Service<AudioSystem>()).
// Windowed runs play through SDL_mixer; headless runs, and windowed runs whose audio device
// cannot open (logged as a warning), use a silent backend that records every play and stop and
// answers "playing?" from the clip's length on the engine's unscaled clock.

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioVoiceRequest {
    std::shared_ptr<AudioClip> clip;
    std::string source;   // the playing object's name
    float volume = 1.0f;  // 0..1, mute already applied
    bool loop = false;
    int priority = 128;  // 0 most important .. 256 least
    bool oneShot = false;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual bool silent() const = 0;
    // A voice id (> 0), or 0 when nothing could play.
    virtual int Play(const AudioVoiceRequest& request) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Holds every playing voice where it is (the app was sent to the background), or lets them go
    // on. The silent backend has nothing to hold.
    virtual void SetPaused(bool paused) { (void)paused; }
};

// One play or stop the silent backend saw.
struct AudioRecord {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    std::string clip;
    std::string source;
    float volume = 0.0f;
    bool loop = false;
    bool oneShot = false;
    double time = 0.0;  // unscaled seconds
};

class AudioSystem final : public EngineService {
  public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }
    bool silent() const { return backend_->silent(); }
    // While paused, playing sounds hold and resume where they were. They hold too while the app
    // is covered (Engine::SetCovered), until both are over.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void OnCoveredChanged(bool covered) override;
    // What the silent backend recorded (empty with real playback).
    const std::vector<AudioRecord>& records() const;
    void ClearRecords();

  private:
    std::unique_ptr<AudioBackend> backend_;
    void ApplyHold();

    bool paused_ = false;
    bool covered_ = false;
    bool held_ = false;  // what the backend was told
};

}  // namespace engine
