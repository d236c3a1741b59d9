#pragma once
// Runs the game: sets up the engine for the device (window or headless), loads the first scene and
// drives the frame loop, feeding scenario commands when a script is given.

#include "app/options.h"

namespace vantle {

// Exit codes: 0 finished, 1 could not start, 2 bad script or a scenario step failed.
int RunGame(const Options& options);

}  // namespace vantle
