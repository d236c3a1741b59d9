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
            Log::Warning("The audio device could not open (" + error + "); sound is silent.");
        }
    }
    if (backend_ == nullptr) {
        backend_ = std::make_unique<SilentBackend>(engine);
    }
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetPaused(bool paused) {
    if (paused != paused_) {
        paused_ = paused;
        backend_->SetPaused(paused);
    }
}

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
