#pragma once
// Real playback through SDL_mixer. Each voice takes a mixer channel; when all are busy a new
// sound replaces the least important playing one if it is more important itself.

#include "engine/audio/audio_system.h"

#include <memory>
#include <unordered_map>

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

class MixerBackend final : public AudioBackend {
  public:
    // Returns nullptr (with the reason in `error`) when the audio device cannot open.
    static std::unique_ptr<MixerBackend> Open(std::string& error);
    ~MixerBackend() override;

    bool silent() const override { return false; }
    int Play(const AudioVoiceRequest& request) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(bool paused) override;

  private:
    explicit MixerBackend(const MixerLibrary& mix) : mix_(mix) {}
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    int FreeChannelFor(int priority);

    struct Voice {
        int channel = -1;
        int priority = 128;
        Mix_Chunk* chunk = nullptr;
    };
    struct CachedChunk {
        std::weak_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    std::unordered_map<int, Voice> voices_;
    std::unordered_map<std::uint64_t, CachedChunk> chunks_;
    int nextVoice_ = 1;
    const MixerLibrary& mix_;
};

}  // namespace engine
