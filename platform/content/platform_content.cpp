#include "content/platform_content.h"

#include "engine/content/engine_content.h"
#include "engine/core/component_registry.h"
#include "skeleton/skeleton_animation.h"

namespace engine {

void RegisterPlatformComponentTypes() {
    RegisterEngineComponentTypes();
    ComponentRegistry::EnsureRegistered<skeleton::SkeletonAnimation>();
}

void RegisterPlatformContent() {
    RegisterPlatformComponentTypes();
    RegisterEngineAssetLoaders();
}

}  // namespace engine
