/*
 * Makes the game's types known to the engine's registries and tells the UI manager how to load a
 * screen by name. The two halves run at different rates: registration happens once for the
 * process, while the screen source is installed on each call that finds a running engine. Screens
 * are then loaded through whichever ResourcesManager is the instance at that moment.
 */
#include "game/game_types.h"

#include "engine/assets/data_asset.h"
#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_types.h"
#include "game/attacker_nest.h"
#include "game/attacker_tooth.h"
#include "game/background_ctrl.h"
#include "game/booster_hint.h"
#include "game/daily_config.h"
#include "game/distance_detection.h"
#include "game/effect_lifetime.h"
#include "game/game_boundary.h"
#include "game/game_manager.h"
#include "game/guide_manager.h"
#include "game/level_config.h"
#include "game/level_layout.h"
#include "game/line_drawer.h"
#include "game/obstacle_object.h"
#include "game/obstacle_river.h"
#include "game/obstacle_saw.h"
#include "game/rescue_object.h"
#include "game/resources_manager.h"
#include "game/role_ctrl.h"
#include "game/role_point.h"
#include "game/skin_config.h"
#include "game/timer.h"

namespace MyGame {

void RegisterGameTypes() {
    // The initializer of a local static runs once, on the first call, and later calls skip
    // straight to the screen source. If a registration throws, the static stays uninitialized and
    // the next call runs the whole list again. A new component or data asset type belongs inside
    // this lambda.
    static const bool done = [] {
        engine::DataAssetRegistry::Register<SkinConfig>();
        engine::DataAssetRegistry::Register<LevelConfig>();
        engine::DataAssetRegistry::Register<DailyConfig>();
        engine::ComponentRegistry::EnsureRegistered<ResourcesManager>();
        engine::ComponentRegistry::EnsureRegistered<GameBoundary>();
        engine::ComponentRegistry::EnsureRegistered<ObstacleObject>();
        engine::ComponentRegistry::EnsureRegistered<ObstacleSaw>();
        engine::ComponentRegistry::EnsureRegistered<EffectLifetime>();
        engine::ComponentRegistry::EnsureRegistered<GameManager>();
        engine::ComponentRegistry::EnsureRegistered<GuideManager>();
        engine::ComponentRegistry::EnsureRegistered<AttackerNest>();
        engine::ComponentRegistry::EnsureRegistered<RoleCtrl>();
        engine::ComponentRegistry::EnsureRegistered<AttackerTooth>();
        engine::ComponentRegistry::EnsureRegistered<RescueObject>();
        engine::ComponentRegistry::EnsureRegistered<RolePoint>();
        engine::ComponentRegistry::EnsureRegistered<LevelLayout>();
        engine::ComponentRegistry::EnsureRegistered<DistanceDetection>();
        engine::ComponentRegistry::EnsureRegistered<MyNamespace::ObstacleRiver>();
        engine::ComponentRegistry::EnsureRegistered<Timer>();
        engine::ComponentRegistry::EnsureRegistered<BackgroundCtrl>();
        engine::ComponentRegistry::EnsureRegistered<BoosterHint>();
        engine::ComponentRegistry::EnsureRegistered<LineDrawer>();
        // The framework's UI types share the same one-time guard, so callers need no separate call
        // for them.
        GameFramework::RegisterUITypes();
        return true;
    }();
    (void)done;
    // Screens come from the ui bundle the game's resources manager opens; the source belongs to
    // the running engine, so each engine gets its own.
    if (engine::Engine::CurrentOrNull() != nullptr) {
        // The lambda captures nothing and asks for the instance each time a screen is loaded, so
        // no pointer to a particular manager is kept here.
        GameFramework::UIManager::SetTemplateSource([](const std::string& name) {
            return ResourcesManager::Instance().LoadUI<GameFramework::UIBase>(name);
        });
    }
}

}  // namespace MyGame
