/*
 * Makes the ad, tracking and game timer components known to the registry; this has to happen
 * before a scene or prefab that holds one is loaded.
 */
#include "services/services_types.h"

#include "engine/core/component_registry.h"
#include "services/ad_manager.h"
#include "services/game_timer.h"
#include "services/tracking_manager.h"

namespace MyGame {

void RegisterServicesTypes() {
    engine::ComponentRegistry::EnsureRegistered<GameFramework::ADManager>();
    engine::ComponentRegistry::EnsureRegistered<TrackingManager>();
    engine::ComponentRegistry::EnsureRegistered<GameTimer>();
}

}  // namespace MyGame
