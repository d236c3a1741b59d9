#pragma once
// Game clocks. `time` and `deltaTime` are scaled and hold still for the whole frame (inside a
// physics step `deltaTime` is the fixed step); the unscaled clock ignores the time scale.

#include <cstdint>

namespace engine {

// Frame times in decimal steps sum a hair short in binary (five 0.05 s frames land just below
// 0.25, twenty just below 1.0): a clock this close to a moment has reached it. Every comparison
// of a clock with a due time (fixed steps, tweens, delays, script waits) allows this much.
inline constexpr double kClockTolerance = 1e-6;

class Time {
  public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // >= 0, else ArgumentOutOfRangeException "timeScale"
    static float realtimeSinceStartup();
    static std::int64_t frameCount();
    static float maximumDeltaTime();
};

}  // namespace engine
