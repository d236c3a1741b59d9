#pragma once
// Registers the game's components and data assets by name, so content files can hold them. Safe
// to call more than once.

namespace MyGame {

void RegisterGameTypes();

}  // namespace MyGame
