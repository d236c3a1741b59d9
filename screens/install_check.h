#pragma once
// Whether this install can be played, checked once at start before anything runs: every bundle
// opened, the layout bundle holds its layouts, and every asset the game looks up by a fixed name
// is there and of its kind (the screen templates, "LineDrawer", "Detection", "effect/smoke",
// "Tooth", "skin_config", the assets of the selected skins), and the scene "Game" exists. A broken
// install then ends the start naming the file and the asset, instead of failing later as a
// missing object. The bundles' own reasons (a file that is missing or not a zip) are logged when
// they open.

#include <optional>
#include <string>

namespace MyGame {

// The first fault found, naming the bundle file (or scene file) and the asset; nullopt when the
// game can be played. Opens the bundles (ResourcesManager) when they are not open yet.
std::optional<std::string> FindInstallFault();

}  // namespace MyGame
