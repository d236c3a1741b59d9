#include "engine/audio/silent_backend.h"

#include <algorithm>

namespace engine {

int SilentBackend::Play(const AudioVoiceRequest& r) {
    if (voices_.size() >= forgetAt_) {
        ForgetFinishedVoices();
    }
    int id = nextVoice_++;
    voices_[id] = {r.clip->name(), r.source, Now(), r.clip->length(), r.loop};
    Record({AudioRecord::Kind::Play, r.clip->name(), r.source, r.volume, r.loop, r.oneShot, Now()});
    return id;
}

void SilentBackend::Record(AudioRecord record) {
    if (records.size() >= kMaxRecords) {
        records.erase(records.begin(), records.begin() + kMaxRecords / 2);
    }
    records.push_back(std::move(record));
}

void SilentBackend::ForgetFinishedVoices() {
    const double now = Now();
    std::erase_if(voices_, [now](const auto& item) {
        return !item.second.loop && now - item.second.start >= item.second.length;
    });
    // Grows with the voices still playing, so a run of long loops costs no sweep at every Play.
    forgetAt_ = std::max(kMinForgetAt, voices_.size() * 2);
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
    Record({AudioRecord::Kind::Stop, it->second.clip, it->second.source, 0.0f, it->second.loop,
            false, Now()});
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
