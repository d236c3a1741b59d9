#pragma once
// Registers the screens, navigation buttons and labels by name, so the ui bundle's templates can
// hold them. Safe to call more than once.

namespace MyGame {

void RegisterScreensTypes();

}  // namespace MyGame
