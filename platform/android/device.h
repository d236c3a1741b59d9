#pragma once
// The device's own services, in one call each, over the bridge.

#include <cstdint>

namespace android {

// The length of the device's default vibration, in milliseconds.
inline constexpr std::int64_t kDefaultVibrationMs = 400;

class Device {
  public:
    // One vibration of the default length, through the activity's vibrator service.
    static void Vibrate();
};

}  // namespace android
