#include "framework/user_settings.h"

#include <memory>

namespace GameFramework {
namespace {

struct Values {
    SavedBool audio{"setting_audio", true, true};
    SavedBool music{"setting_music", true, true};
    SavedBool vibrate{"setting_vibrate", true, true};
};

std::unique_ptr<Values>& Holder() {
    static std::unique_ptr<Values> values;
    return values;
}

Values& Get() {
    auto& values = Holder();
    if (!values) {
        values = std::make_unique<Values>();
    }
    return *values;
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
    Holder().reset();
}

}  // namespace GameFramework
