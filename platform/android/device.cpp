/*
 * Walks the same route as phone code, from the running activity to its vibrator service, and does
 * nothing when that service is null.
 */
#include "android/device.h"

#include "android/bridge.h"
#include "android/desktop_runtime.h"

#include <string>

namespace android {

void Device::Vibrate() {
    ObjectRef activity = ClassRef(kActivityClass).GetStatic<ObjectRef>("currentActivity");
    auto service = ClassRef(kContextClass).GetStatic<std::string>("VIBRATOR_SERVICE");
    ObjectRef vibrator = activity.Call<ObjectRef>("getSystemService", service);
    if (vibrator) {
        // The constant is a 64-bit integer, which selects the vibrate(long) form.
        vibrator.Call("vibrate", kDefaultVibrationMs);
    }
}

}  // namespace android
