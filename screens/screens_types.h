#pragma once
// Registers the screens, navigation buttons and labels by name, so the ui bundle's templates can
// hold them. Safe to call more than once.

namespace MyGame {

void RegisterScreensTypes();
// Every type the game's content files may name: the platform's content, then the framework's,
// the services', the game's and the screens' types. Safe to call more than once.
void RegisterAllContentTypes();

}  // namespace MyGame
