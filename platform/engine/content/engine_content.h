#pragma once
// What content files may hold. Both are safe to call more than once.

namespace engine {

// The engine's component types, by name.
void RegisterEngineComponentTypes();
// The loaders of ".png" (sprites with the bundler's pivot, pixels-per-unit and 9-slice
// settings), ".wav"/".ogg" (audio clips) and ".ttf" (fonts), in place of the raw-bytes stand-ins.
void RegisterEngineAssetLoaders();
// Both of the above.
void RegisterEngineContent();

}  // namespace engine
