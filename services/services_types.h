#pragma once
// Registers the ad and analytics components by name, so scene and prefab files can hold them.
// Safe to call more than once.

namespace MyGame {

void RegisterServicesTypes();

}  // namespace MyGame
