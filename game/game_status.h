#pragma once
// The status of the current level attempt (values 0 to 7).

#include <cstdint>
#include <string_view>

namespace MyGame {

enum class GameStatus : std::int32_t {
    Start = 0,
    Ready = 1,
    Drawing = 2,
    Attack = 3,
    Win = 4,
    Fail = 5,
    Destroy = 6,
    Restart = 7,
};

// "Start", "Ready", ...; "Unknown" outside the enumeration.
std::string_view GameStatusName(GameStatus status);

}  // namespace MyGame
