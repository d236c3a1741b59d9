/*
 * Turns names and enum values into asset names and loads each through the inherited LoadAsset with
 * the matching asset type. Config and sprite lookups return shared pointers; the layout and
 * component lookups return plain template pointers, which a caller has to test for null as
 * BeginFall does.
 */
#include "game/resources_manager.h"

namespace MyGame {

using GameFramework::AssetType;

std::shared_ptr<SkinConfig> ResourcesManager::GetSkinConfig() {
    return LoadAsset<SkinConfig>("skin_config", AssetType::Config);
}

std::shared_ptr<engine::Sprite> ResourcesManager::GetBackground(const std::string& name) {
    return LoadAsset<engine::Sprite>("skin/bg_" + name, AssetType::Sprite);
}

std::shared_ptr<engine::Sprite> ResourcesManager::GetSkinThumbnail(const std::string& name,
                                                                   SkinType type) {
    // Background thumbnails have a folder of their own and role pictures do not: "white" gives
    // "skin/thumbnail/bg_white", while "sunny" gives "skin/role_sunny".
    switch (type) {
        case SkinType::Background:
            return LoadAsset<engine::Sprite>("skin/thumbnail/bg_" + name, AssetType::Sprite);
        case SkinType::Role:
            return LoadAsset<engine::Sprite>("skin/role_" + name, AssetType::Sprite);
    }
    throw engine::ArgumentOutOfRangeException("skinType",
                                              std::to_string(static_cast<std::int32_t>(type)));
}

// Layouts are named by the bare number, so index 12 loads "12".
engine::GameObject* ResourcesManager::GetLayout(int index) {
    return LoadAsset<engine::GameObject>(std::to_string(index), AssetType::Layout);
}

engine::GameObject* ResourcesManager::GetComponentObject(const std::string& name) {
    return LoadAsset<engine::GameObject>(name, AssetType::Component);
}

std::shared_ptr<engine::Sprite> ResourcesManager::GetRewardSprite(RewardType type) {
    if (type != RewardType::Coin) {
        throw engine::ArgumentOutOfRangeException("rewardType",
                                                  std::to_string(static_cast<std::int32_t>(type)));
    }
    return LoadAsset<engine::Sprite>("Reward/coin", AssetType::Sprite);
}

}  // namespace MyGame
