#pragma once
// The state of one shop cell.

#include "engine/core/fields.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace MyGame {

enum class SkinUnlockType : std::int32_t {
    Unlock = 0,  // owned: pressing the cell selects it
    Reward = 1,  // unlocked by a rewarded advertisement
    Coin = 2,    // bought with coins
};

}  // namespace MyGame

template <>
struct engine::EnumNames<MyGame::SkinUnlockType> {
    static std::vector<std::string_view> Get() { return {"Unlock", "Reward", "Coin"}; }
};
