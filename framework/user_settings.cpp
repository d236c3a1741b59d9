/*
 * Keeps the three switches in one object built on first use, so touching one of them constructs
 * all three. The accessors return references into that shared object, so a change made through one
 * is seen by later readers.
 */
#include "framework/user_settings.h"

#include "framework/built_on_first_use.h"

namespace GameFramework {
namespace {

struct Values {
    SavedBool audio{"setting_audio", true, true};
    SavedBool music{"setting_music", true, true};
    SavedBool vibrate{"setting_vibrate", true, true};
};

// constinit forbids dynamic initialization, so the switches are not constructed during static
// startup.
constinit GameFramework::BuiltOnFirstUse<Values> g_Values;

Values& Get() {
    return g_Values.Get();
}

}  // namespace

SavedBool& UserSettings::AudioEnabled() {
    return Get().audio;
}
SavedBool& UserSettings::MusicEnabled() {
    return Get().music;
}
SavedBool& UserSettings::VibrateEnabled() {
    return Get().vibrate;
}

void UserSettings::ToggleVibrate() {
    SavedBool& vibrate = VibrateEnabled();
    vibrate.SetValue(!vibrate.Value());
}

void UserSettings::ResetForTests() {
    g_Values.Reset();
}

}  // namespace GameFramework
