#pragma once
// The plain record of one level attempt, carried whole by the win and fail analytics events.

#include <cstdint>

namespace MyGame {

struct LevelRecord {
    std::int32_t levelId = 0;
    std::int32_t coin = 0;
    std::int32_t undoUsed = 0;
    std::int32_t replayUsed = 0;
    std::int32_t tipsUsed = 0;
};

}  // namespace MyGame
