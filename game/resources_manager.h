#pragma once
// The game's named lookups over the six asset bundles. Each builds the asset's name and asks the
// bundle of its kind; the callers instantiate the templates they get.

#include "engine/render/texture.h"
#include "framework/resources_manager.h"
#include "game/skin_config.h"

#include <cstdint>
#include <memory>
#include <string>

namespace MyGame {

enum class RewardType : std::int32_t { Coin = 0 };

class ResourcesManager : public GameFramework::ResourcesManager<ResourcesManager> {
  public:
    std::shared_ptr<SkinConfig> GetSkinConfig();
    std::shared_ptr<engine::Sprite> GetBackground(const std::string& name);
    // engine::ArgumentOutOfRangeException naming "skinType" for a type other than the two.
    std::shared_ptr<engine::Sprite> GetSkinThumbnail(const std::string& name, SkinType type);
    engine::GameObject* GetLayout(int index);
    engine::GameObject* GetComponentObject(const std::string& name);
    // The entity template's T component; engine::NullReferenceException when there is no
    // template of that name.
    template <class T>
    T* GetEntity(const std::string& name) {
        engine::GameObject* entity =
            LoadAsset<engine::GameObject>(name, GameFramework::AssetType::Entity);
        if (entity == nullptr) {
            throw engine::NullReferenceException("No entity named '" + name +
                                                 "' in the entity bundle.");
        }
        return entity->GetComponent<T>();
    }
    // engine::ArgumentOutOfRangeException naming "rewardType" for a type other than Coin.
    std::shared_ptr<engine::Sprite> GetRewardSprite(RewardType type);
};

}  // namespace MyGame
