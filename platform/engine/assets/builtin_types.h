#pragma once
// The core's component types under the names files use ("Transform", "Camera").

namespace engine {

// Registers them once; loaders call it before they look a type up.
void EnsureEngineTypesRegistered();

}  // namespace engine
