#pragma once
// What content files may hold from the platform. Both are safe to call more than once.

namespace engine {

// The engine's component types and the skeleton runtime's (animation, renderer), by name.
void RegisterPlatformComponentTypes();
// The above, the engine's asset loaders and the skeleton loader (".skel.json").
void RegisterPlatformContent();

}  // namespace engine
