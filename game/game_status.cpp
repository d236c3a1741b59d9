/*
 * Looks up a status's name by using its numeric value as the index, so kNames must keep the
 * enumerators' order.
 */
#include "game/game_status.h"

#include <array>

namespace MyGame {

std::string_view GameStatusName(GameStatus status) {
    static constexpr std::array<std::string_view, 8> kNames = {
        "Start", "Ready", "Drawing", "Attack", "Win", "Fail", "Destroy", "Restart"};
    // A negative value becomes a huge unsigned index, so the one size check covers both ends.
    auto index = static_cast<std::size_t>(status);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace MyGame
