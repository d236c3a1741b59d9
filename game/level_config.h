#pragma once
// A per-level table (time, coins, layout) and a list of special levels. Kept as a data asset
// type; the game loads none.

#include "engine/assets/data_asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MyGame {

class LevelConfig : public engine::DataAsset {
  public:
    struct LevelData {
        std::int32_t levelId = 0;
        std::string layout;
        std::int32_t gameTime = 0;
        std::int32_t coin = 0;
        void VisitFields(engine::FieldVisitor& visitor);
    };

    std::vector<LevelData> levelDatas;
    std::vector<std::string> specialLevel;

    void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace MyGame
