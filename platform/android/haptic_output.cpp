/*
 * Reduces a pattern to one rumble of the same total on time, opening the SDL device only when
 * there is something to play.
 */
#include "android/haptic_output.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

namespace android {

void HapticOutput::CloseHaptic::operator()(_SDL_Haptic* haptic) const {
    SDL_HapticClose(haptic);
}

HapticOutput::~HapticOutput() {
    // The device must close before its subsystem shuts down.
    device_.reset();
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void HapticOutput::Open() {
    // Set before any attempt, so a failed opening is not retried on every vibration.
    opened_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return;
    }
    subsystem_ = true;
    if (SDL_NumHaptics() <= 0) {
        return;
    }
    device_.reset(SDL_HapticOpen(0));
    if (device_ && (SDL_HapticRumbleSupported(device_.get()) != SDL_TRUE ||
                    SDL_HapticRumbleInit(device_.get()) != 0)) {
        device_.reset();
    }
}

void HapticOutput::Play(const LongArray& pattern) {
    std::int64_t onTime = 0;
    // Odd positions are the on times: {0, 15, 100, 20} gives 35.
    for (std::size_t i = 1; i < pattern.size(); i += 2) {
        onTime += pattern[i];
    }
    if (onTime <= 0) {
        return;
    }
    if (!opened_) {
        Open();
    }
    if (!device_) {
        return;
    }
    // Capped first, since a larger sum could wrap in the 32-bit cast.
    auto length = static_cast<Uint32>(
        std::min<std::int64_t>(onTime, std::numeric_limits<std::int32_t>::max()));
    SDL_HapticRumblePlay(device_.get(), 0.75f, length);
}

}  // namespace android
