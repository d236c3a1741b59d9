#pragma once
// Game clocks. `time` and `deltaTime` are scaled and hold still for the whole frame (inside a
// physics step `deltaTime` is the fixed step); the unscaled clock ignores the time scale.

#include <cstdint>

namespace engine {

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
