#pragma once
// The skin list: the configuration asset "skin_config", with the backgrounds and the looks of the
// character in shop order.

#include "engine/assets/data_asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MyGame {

enum class SkinType : std::int32_t { Background = 0, Role = 1 };

class SkinConfig : public engine::DataAsset {
  public:
    struct SkinItem {
        std::string name;
        // 0 free, -1 unlocked by a rewarded advertisement, any other value a price in coins.
        std::int32_t price = 0;
        void VisitFields(engine::FieldVisitor& visitor);
    };

    std::vector<SkinItem> background;
    std::vector<SkinItem> role;

    void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace MyGame
