#pragma once
// The desktop's haptic device (a game controller's rumble, say), opened on first use. Without a
// device, or where SDL cannot reach one, playing does nothing.

#include "android/bridge.h"

#include <memory>

struct _SDL_Haptic;

namespace android {

class HapticOutput {
  public:
    HapticOutput() = default;
    ~HapticOutput();
    HapticOutput(const HapticOutput&) = delete;
    HapticOutput& operator=(const HapticOutput&) = delete;

    // A vibration pattern: off and on durations in milliseconds, alternating, starting with off.
    // The desktop rumbles once for the pattern's whole on time; the gaps are not reproduced.
    void Play(const LongArray& pattern);

  private:
    void Open();

    struct CloseHaptic {
        void operator()(_SDL_Haptic* haptic) const;
    };
    bool opened_ = false;
    bool subsystem_ = false;
    std::unique_ptr<_SDL_Haptic, CloseHaptic> device_;
};

}  // namespace android
