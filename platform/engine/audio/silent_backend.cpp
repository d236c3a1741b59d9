#include "engine/audio/silent_backend.h"

namespace engine {

int SilentBackend::Play(const AudioVoiceRequest& r) {
    int id = nextVoice_++;
    voices_[id] = {r.clip->name(), r.source, Now(), r.clip->length(), r.loop};
    records.push_back(
        {AudioRecord::Kind::Play, r.clip->name(), r.source, r.volume, r.loop, r.oneShot, Now()});
    return id;
}

void SilentBackend::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return;
    }
    // IsPlaying forgets a finished voice itself, which would leave `it` dangling.
    if (!IsPlaying(voice)) {
        return;
    }
    records.push_back({AudioRecord::Kind::Stop, it->second.clip, it->second.source, 0.0f,
                       it->second.loop, false, Now()});
    voices_.erase(it);
}

bool SilentBackend::IsPlaying(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return false;
    }
    if (it->second.loop || Now() - it->second.start < it->second.length) {
        return true;
    }
    voices_.erase(it);  // finished: forget it
    return false;
}

void SilentBackend::SetVolume(int, float) {}

}  // namespace engine
