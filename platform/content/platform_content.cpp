/*
 * Registers the platform's component types and asset loaders with the engine's registries, engine
 * ones first and the skeleton's after them. RegisterPlatformContent runs the component step
 * itself, so a caller of it needs no other call.
 */
#include "content/platform_content.h"

#include "engine/assets/asset_loaders.h"
#include "engine/content/engine_content.h"
#include "engine/core/component_registry.h"
#include "skeleton/skeleton_animation.h"
#include "skeleton/skeleton_asset.h"
#include "skeleton/skeleton_renderer.h"

namespace engine {

void RegisterPlatformComponentTypes() {
    RegisterEngineComponentTypes();
    ComponentRegistry::EnsureRegistered<skeleton::SkeletonAnimation>();
    ComponentRegistry::EnsureRegistered<skeleton::SkeletonRenderer>();
}

void RegisterPlatformContent() {
    RegisterPlatformComponentTypes();
    RegisterEngineAssetLoaders();
    AssetLoaders::Register(".skel.json", skeleton::LoadSkeletonAsset);
}

}  // namespace engine
