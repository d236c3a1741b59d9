/*
 * Chooses the audio backend once, at construction, and merges two reasons for holding sound, a
 * pause and a covered app, into one state sent to that backend.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/mixer_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) {
    if (!engine.environment().headless) {
        std::string error;
        backend_ = MixerBackend::Open(error);
        if (backend_ == nullptr) {
            Log::Warning("No sound device could be opened (" + error +
                         "): the game plays without sound.");
        }
    }
    if (backend_ == nullptr) {
        backend_ = std::make_unique<SilentBackend>(engine);
    }
    // Picks up a cover that began before this service existed.
    covered_ = engine.covered();
    ApplyHold();
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    ApplyHold();
}

void AudioSystem::OnCoveredChanged(bool covered) {
    covered_ = covered;
    ApplyHold();
}

// Tells the backend only when the combined state changes. If the game is paused and then covered,
// ending the pause sends nothing; ending the cover then sends false.
void AudioSystem::ApplyHold() {
    const bool hold = paused_ || covered_;
    if (hold != held_) {
        held_ = hold;
        backend_->SetPaused(hold);
    }
}

// Returns a reference, so real playback needs an empty list that outlives the call.
const std::vector<AudioRecord>& AudioSystem::records() const {
    static const std::vector<AudioRecord> none;
    auto* silentBackend = dynamic_cast<const SilentBackend*>(backend_.get());
    return silentBackend != nullptr ? silentBackend->records : none;
}

void AudioSystem::ClearRecords() {
    if (auto* silentBackend = dynamic_cast<SilentBackend*>(backend_.get())) {
        silentBackend->records.clear();
    }
}

}  // namespace engine
