#pragma once
// The desktop stand-in for the phone's classes the game touches:
//   com.vantle.app.GameActivity   static field currentActivity: the running activity, whose
//                                 getSystemService(String) hands out the vibrator for "vibrator"
//                                 (null for any other service)
//   android.content.Context       static String field VIBRATOR_SERVICE = "vibrator"
//   android.os.Vibrator           vibrate(long[] pattern, int repeat), vibrate(long milliseconds)
// Every vibration is recorded (a `vibrate` trace event with the pattern and the repeat index) and
// played on the desktop's haptic device when there is one.

#include "android/bridge.h"
#include "engine/core/engine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace android {

inline constexpr const char* kActivityClass = "com.vantle.app.GameActivity";
inline constexpr const char* kContextClass = "android.content.Context";
inline constexpr const char* kVibratorClass = "android.os.Vibrator";
inline constexpr const char* kVibratorService = "vibrator";

class HapticOutput;

struct Vibration {
    LongArray pattern;  // off/on durations in milliseconds, starting with off
    int repeat = -1;    // index to repeat from; -1 plays once
};

class DesktopRuntime final : public engine::EngineService, public Runtime {
  public:
    explicit DesktopRuntime(engine::Engine& engine);
    ~DesktopRuntime() override;

    std::shared_ptr<ClassDefinition> FindClass(std::string_view name) override;

    // Every vibration asked for during this engine's run, in order.
    const std::vector<Vibration>& vibrations() const;

    struct Shared;  // what the stand-in objects share with the runtime

  private:
    std::shared_ptr<Shared> shared_;
    std::map<std::string, std::shared_ptr<ClassDefinition>, std::less<>> classes_;
};

}  // namespace android
