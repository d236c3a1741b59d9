#pragma once
// How the screens write a number the player reads (coins, prices, level numbers, seconds): decimal
// digits grouped by threes with commas, "2,147,483,647", as phone games show balances.

#include <cstdint>
#include <string>

namespace MyGame {

std::string AmountText(std::int64_t value);

}  // namespace MyGame
