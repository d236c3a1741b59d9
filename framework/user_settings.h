#pragma once
// The player's switches: sound effects, music and vibration, each persisted at once when it
// changes. Read from the store at the first use of any of them.

#include "framework/saved_scalars.h"

namespace GameFramework {

class UserSettings {
  public:
    static SavedBool& AudioEnabled();    // "setting_audio", default on
    static SavedBool& MusicEnabled();    // "setting_music", default on
    static SavedBool& VibrateEnabled();  // "setting_vibrate", default on
    static void ToggleVibrate();

    // Drops the loaded values so the next use reads the store again. For tests only; the game
    // never calls it.
    static void ResetForTests();
};

}  // namespace GameFramework
