/*
 * Item kinds with explicit values, so reordering the names changes no number.
 */
#pragma once

#include <cstdint>

namespace MyGame {

enum class ConsumableItemType : std::int32_t { Coin = 0, Undo = 1, Replay = 2, Hint = 3 };

}  // namespace MyGame
