/*
 * Chooses the saves folder from two values, which the overload without arguments reads from the
 * environment.
 */
#include "app/data_folder.h"

#include <cstdlib>

namespace vantle {

std::optional<std::string> UserDataFolder(const char* xdgDataHome, const char* home) {
    // An empty value fails this test too and falls through to HOME.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return std::string(xdgDataHome) + "/vantle";
    }
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/vantle";
    }
    return std::nullopt;
}

std::optional<std::string> UserDataFolder() {
    return UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace vantle
