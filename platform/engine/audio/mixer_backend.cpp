/*
 * Plays clips through SDL_mixer on a fixed set of channels. Play takes a decoded chunk from the
 * cache, finds a channel and records a voice id tying the two together. Channels are reused, so
 * Play drops an older voice on the same channel; Stop and SetVolume rely on this to avoid touching
 * a sound that took the channel over. Voices that end by themselves stay in voices_ until a later
 * call removes them.
 */
#include "engine/audio/mixer_backend.h"

#include "engine/audio/alsa_messages.h"
#include "engine/audio/mixer_library.h"
#include "engine/core/log.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {
constexpr int kChannels = 32;
// Maps 0..1 onto SDL_mixer's 0..128, so 0.5 becomes 64.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    const MixerLibrary* mix = MixerLibrary::Get(error);
    if (mix == nullptr) {
        return nullptr;
    }
    // Comes before the audio subsystem starts, since looking for a device is what makes ALSA
    // print.
    QuietAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->AllocateChannels(kChannels);
    return std::unique_ptr<MixerBackend>(new MixerBackend(*mix));
}

MixerBackend::~MixerBackend() {
    // Channels stop first because they play from the chunks, and the chunks are freed while the
    // mixer is still open.
    mix_.HaltChannel(-1);
    for (auto& [uid, cached] : chunks_) {
        mix_.FreeChunk(cached.chunk);
    }
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    // The cache holds clips weakly, so entries whose clip is gone are purged on each request.
    // Their channels are halted and their voices erased before the chunk is freed, so that no
    // voice keeps a dangling chunk pointer.
    std::erase_if(chunks_, [this](auto& item) {
        if (!item.second.clip.expired()) {
            return false;
        }
        for (auto& [id, voice] : voices_) {
            if (voice.chunk == item.second.chunk) {
                mix_.HaltChannel(voice.channel);
            }
        }
        std::erase_if(voices_, [&](auto& v) { return v.second.chunk == item.second.chunk; });
        mix_.FreeChunk(item.second.chunk);
        return true;
    });
    if (auto it = chunks_.find(clip->uid()); it != chunks_.end()) {
        return it->second.chunk;
    }
    const auto& bytes = clip->bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw != nullptr ? mix_.LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) {
        Log::Warning("Could not decode the sound '" + clip->name() + "': " + SDL_GetError());
        return nullptr;
    }
    chunks_.emplace(clip->uid(), CachedChunk{clip, chunk});
    return chunk;
}

int MixerBackend::FreeChannelFor(int priority) {
    for (int c = 0; c < kChannels; ++c) {
        if (mix_.Playing(c) == 0) {
            return c;
        }
    }
    // All busy: give way only to a more important sound (a lower number).
    int victimVoice = 0;
    // Starts at the newcomer's own priority, so equal sounds are not displaced. With a request at
    // 128 and busy voices at 100, 200 and 256, the one at 256 gives way; with none above 128 the
    // answer is -1.
    int victimPriority = priority;
    for (auto& [id, voice] : voices_) {
        if (voice.priority > victimPriority && mix_.Playing(voice.channel) != 0) {
            victimVoice = id;
            victimPriority = voice.priority;
        }
    }
    if (victimVoice == 0) {
        return -1;
    }
    int channel = voices_[victimVoice].channel;
    mix_.HaltChannel(channel);
    voices_.erase(victimVoice);
    return channel;
}

int MixerBackend::Play(const AudioVoiceRequest& r) {
    Mix_Chunk* chunk = ChunkFor(r.clip);
    if (chunk == nullptr) {
        return 0;
    }
    int channel = FreeChannelFor(r.priority);
    if (channel < 0) {
        return 0;
    }
    std::erase_if(voices_, [channel](auto& v) { return v.second.channel == channel; });
    // A channel keeps the volume of its last sound, so it is set anew before playing starts.
    mix_.Volume(channel, MixVolume(r.volume));
    if (mix_.PlayChannel(channel, chunk, r.loop ? -1 : 0) < 0) {
        Log::Warning("Could not play the sound '" + r.clip->name() + "': " + SDL_GetError());
        return 0;
    }
    int id = nextVoice_++;
    voices_[id] = {channel, r.priority, chunk};
    return id;
}

void MixerBackend::Stop(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        mix_.HaltChannel(it->second.channel);
        voices_.erase(it);
    }
}

bool MixerBackend::IsPlaying(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return false;
    }
    // A busy channel is not enough: it must also hold this voice's chunk. Otherwise the voice is
    // erased, and later calls with its id do nothing.
    if (mix_.Playing(it->second.channel) != 0 &&
        mix_.GetChunk(it->second.channel) == it->second.chunk) {
        return true;
    }
    voices_.erase(it);
    return false;
}

void MixerBackend::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        mix_.Volume(it->second.channel, MixVolume(volume));
    }
}

// SDL_mixer still counts a paused channel as playing, so a held voice keeps its channel and
// IsPlaying stays true for it.
void MixerBackend::SetPaused(bool paused) {
    if (paused) {
        mix_.Pause(-1);
    } else {
        mix_.Resume(-1);
    }
}

}  // namespace engine
