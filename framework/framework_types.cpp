/*
 * Hands five component classes to the engine's registry, one call for each. They come from three
 * namespaces: GameFramework, MyGame and the global one. A class without a line here is not
 * registered by this function.
 */
#include "framework/framework_types.h"

#include "engine/core/component_registry.h"
#include "framework/camera_adapter.h"
#include "framework/game_setting.h"
#include "framework/scene_loader.h"
#include "framework/sound_manager.h"

namespace GameFramework {

void RegisterFrameworkTypes() {
    engine::ComponentRegistry::EnsureRegistered<GameSetting>();
    engine::ComponentRegistry::EnsureRegistered<CameraAdapter>();
    engine::ComponentRegistry::EnsureRegistered<SoundHelper>();
    engine::ComponentRegistry::EnsureRegistered<SoundManager>();
    engine::ComponentRegistry::EnsureRegistered<MyGame::SceneLoader>();
}

}  // namespace GameFramework
