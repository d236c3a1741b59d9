/*
 * Maps a pose to its animation name through a table indexed by the enum value, so the table's
 * order must match RoleStatus.
 */
#include "game/role_status.h"

#include <array>

namespace MyGame {

std::string_view RoleStatusName(RoleStatus status) {
    static constexpr std::array<std::string_view, 4> kNames = {"Idle", "Frightened", "Win", "Fail"};
    // A negative value becomes a huge unsigned index, so one bound check covers both ends: -1
    // gives "Unknown".
    auto index = static_cast<std::size_t>(status);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace MyGame
