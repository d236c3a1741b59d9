#pragma once
// Daily rewards by day. Kept as a data asset type; the game loads none.

#include "engine/assets/data_asset.h"

#include <cstdint>
#include <vector>

namespace MyGame {

class DailyConfig : public engine::DataAsset {
  public:
    struct DailyData {
        std::int32_t coin = 0;
        std::int32_t undo = 0;
        std::int32_t unscrew = 0;
        std::int32_t replay = 0;
        void VisitFields(engine::FieldVisitor& visitor);
    };

    std::vector<DailyData> dailyDatas;

    void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace MyGame
