#pragma once
// Registers the interface framework's components by name, so scene and prefab files can hold
// them. Safe to call more than once.

namespace GameFramework {

void RegisterUITypes();

}  // namespace GameFramework
