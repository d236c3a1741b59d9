#pragma once
// Registers the framework's components by name, so scene and prefab files can hold them. Safe to
// call more than once.

namespace GameFramework {

void RegisterFrameworkTypes();

}  // namespace GameFramework
