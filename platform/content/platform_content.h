#pragma once
// What content files may hold from the platform. Both are safe to call more than once.

namespace engine {

// The engine's component types and the skeleton runtime's, by name.
void RegisterPlatformComponentTypes();
// The above and the engine's asset loaders.
void RegisterPlatformContent();

}  // namespace engine
