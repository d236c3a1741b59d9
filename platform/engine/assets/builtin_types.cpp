/*
 * Puts Transform and Camera in the component registry, so that content can name them as
 * components.
 */
#include "engine/assets/builtin_types.h"

#include "engine/core/camera.h"
#include "engine/core/component_registry.h"
#include "engine/core/transform.h"

namespace engine {

void EnsureEngineTypesRegistered() {
    ComponentRegistry::EnsureRegistered<Transform>();
    ComponentRegistry::EnsureRegistered<Camera>();
}

}  // namespace engine
