#pragma once
// Registers the game's components and data assets by name, so content files can hold them, and
// installs the game's screen source into the running engine (when one runs). Safe to call more
// than once; call it in each engine that opens screens.

namespace MyGame {

void RegisterGameTypes();

}  // namespace MyGame
