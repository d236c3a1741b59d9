#include "game/game_types.h"

#include "engine/assets/data_asset.h"
#include "engine/core/component_registry.h"
#include "game/resources_manager.h"
#include "game/skin_config.h"

namespace MyGame {

void RegisterGameTypes() {
    static const bool done = [] {
        engine::DataAssetRegistry::Register<SkinConfig>();
        engine::ComponentRegistry::EnsureRegistered<ResourcesManager>();
        return true;
    }();
    (void)done;
}

}  // namespace MyGame
