#pragma once
// Where the player's saves live when --data-dir does not say: the user's data folder as the
// desktop's base-directory convention names it.

#include <optional>
#include <string>

namespace vantle {

// $XDG_DATA_HOME/vantle when that is an absolute path (the convention ignores relative ones),
// else $HOME/.local/share/vantle; nullopt when neither tells. Either argument may be null
// (variable not set).
std::optional<std::string> UserDataFolder(const char* xdgDataHome, const char* home);

// The same from this process's environment.
std::optional<std::string> UserDataFolder();

}  // namespace vantle
