#pragma once
// Audio without a device: records what would play.

#include "engine/audio/audio_system.h"

#include <unordered_map>

namespace engine {

class SilentBackend final : public AudioBackend {
  public:
    explicit SilentBackend(Engine& engine) : engine_(engine) {}

    bool silent() const override { return true; }
    int Play(const AudioVoiceRequest& request) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;
    void SetVolume(int voice, float volume) override;

    std::vector<AudioRecord> records;

  private:
    struct Voice {
        std::string clip;
        std::string source;
        double start = 0.0;
        double length = 0.0;
        bool loop = false;
    };
    double Now() const { return engine_.time().unscaledTime; }

    Engine& engine_;
    std::unordered_map<int, Voice> voices_;
    int nextVoice_ = 1;
};

}  // namespace engine
