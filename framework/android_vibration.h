#pragma once
// One short vibration (15 ms) through the phone's vibrator service. It checks neither the
// platform nor the user's vibration switch; callers do both.

namespace GameFramework {

class AndroidVibration {
  public:
    static void Vibrate();
};

}  // namespace GameFramework
