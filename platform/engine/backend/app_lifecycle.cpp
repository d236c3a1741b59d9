/*
 * Folds focus and minimising into one paused state and tells the audio and the engine only when
 * that state changes.
 */
#include "engine/backend/app_lifecycle.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace engine {

void AppLifecycle::SetFocused(Engine& engine, bool focused) {
    focused_ = focused;
    Apply(engine);
}

void AppLifecycle::SetMinimised(Engine& engine, bool minimised) {
    minimised_ = minimised;
    Apply(engine);
}

void AppLifecycle::Apply(Engine& engine) {
    bool paused = !focused_ || minimised_;
    // Losing focus and then being minimised pauses once; a restore without focus stays paused.
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    engine.Service<AudioSystem>().SetPaused(paused);
    engine.SetFocus(!paused);
}

}  // namespace engine
