#pragma once
// The character's pose; each name is also the skeletal animation played for it.

#include <cstdint>
#include <string_view>

namespace MyGame {

enum class RoleStatus : std::int32_t { Idle = 0, Frightened = 1, Win = 2, Fail = 3 };

// "Idle", "Frightened", "Win", "Fail"; "Unknown" outside the enumeration.
std::string_view RoleStatusName(RoleStatus status);

}  // namespace MyGame
