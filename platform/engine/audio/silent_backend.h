#pragma once
// Audio without a device: records what would play.

#include "engine/audio/audio_system.h"

#include <cstddef>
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

    // The latest plays and stops, oldest first: at most kMaxRecords, the oldest half dropped
    // when it would grow past that, so a long run holds no record of every sound it played.
    static constexpr std::size_t kMaxRecords = 4096;
    std::vector<AudioRecord> records;

  private:
    void Record(AudioRecord record);
    // Forgets the voices that have ended and that no one asked about.
    void ForgetFinishedVoices();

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
    // The voice count at which the next Play forgets the finished ones.
    std::size_t forgetAt_ = kMinForgetAt;
    static constexpr std::size_t kMinForgetAt = 64;
};

}  // namespace engine
