/*
 * Reaches the vibrator through the Java bridge: the current activity is asked for the system
 * service whose name the Context class holds.
 */
#include "framework/android_vibration.h"

#include "android/bridge.h"
#include "android/desktop_runtime.h"

#include <string>

namespace GameFramework {

void AndroidVibration::Vibrate() {
    android::ObjectRef activity =
        android::ClassRef(android::kActivityClass).GetStatic<android::ObjectRef>("currentActivity");
    auto service =
        android::ClassRef("android.content.Context").GetStatic<std::string>("VIBRATOR_SERVICE");
    auto vibrator = activity.Call<android::ObjectRef>("getSystemService", service);
    // The pattern alternates waiting and vibrating, in milliseconds: wait 0, vibrate 15. The index
    // -1 means no repeat.
    vibrator.Call("vibrate", android::LongArray{0, 15}, -1);
}

}  // namespace GameFramework
