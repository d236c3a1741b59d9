#include "game/game_types.h"

#include "engine/assets/data_asset.h"
#include "engine/core/component_registry.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_types.h"
#include "game/effect_lifetime.h"
#include "game/game_boundary.h"
#include "game/obstacle_object.h"
#include "game/obstacle_saw.h"
#include "game/resources_manager.h"
#include "game/skin_config.h"

namespace MyGame {

void RegisterGameTypes() {
    static const bool done = [] {
        engine::DataAssetRegistry::Register<SkinConfig>();
        engine::ComponentRegistry::EnsureRegistered<ResourcesManager>();
        engine::ComponentRegistry::EnsureRegistered<GameBoundary>();
        engine::ComponentRegistry::EnsureRegistered<ObstacleObject>();
        engine::ComponentRegistry::EnsureRegistered<ObstacleSaw>();
        engine::ComponentRegistry::EnsureRegistered<EffectLifetime>();
        GameFramework::RegisterUITypes();
        // Screens come from the ui bundle the game's resources manager opens.
        GameFramework::UIManager::SetTemplateSource([](const std::string& name) {
            return ResourcesManager::Instance().LoadUI<GameFramework::UIBase>(name);
        });
        return true;
    }();
    (void)done;
}

}  // namespace MyGame
