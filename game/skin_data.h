#pragma once
// The player's skins: for each SkinType the selected name and the unlocked names, persisted.
// Read from the store at the first use of the holder, written at once on every change. The
// default selections ("white", the default role) are not entered in the unlocked lists.
//
// A SkinType outside the two raises engine::ArgumentOutOfRangeException naming "skinType"
// before anything changes. Main thread only.

#include "framework/saved_list.h"
#include "framework/saved_scalars.h"
#include "game/skin_config.h"

#include <string>

namespace MyGame {

class SkinData {
  public:
    // The role every install starts with; a row of the skin list's roles.
    static constexpr const char* kDefaultRole = "sunny";
    static constexpr const char* kDefaultBackground = "white";

    static GameFramework::SavedString& BackgroundSelect();             // "background_select"
    static GameFramework::SavedList<std::string>& BackgroundUnlock();  // "background_unlock"
    static GameFramework::SavedString& RoleSelect();                   // "role_select"
    static GameFramework::SavedList<std::string>& RoleUnlock();        // "role_unlock"

    // The selected name := name (written only when it differs).
    static void Select(const std::string& name, SkinType type);
    // Appends `name` to the unlocked list, also when it is already there.
    static void Unlock(const std::string& name, SkinType type);
    static std::string GetSelected(SkinType type);
    // Exact, case-sensitive.
    static bool IsUnlocked(const std::string& name, SkinType type);

    // Drops the loaded values so the next use reads the store again. For tests only.
    static void ResetForTests();
};

}  // namespace MyGame
