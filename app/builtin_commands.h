#pragma once
// The scenario commands every run has: time, pointer, focus, screenshots and quit.
//   wait SECONDS        game seconds (unscaled while the game clock is stopped)
//   frames N            N frames
//   press X Y / move X Y / release      the pointer, in world units, one frame each
//   draw X1,Y1 X2,Y2 ...                press at the first point, move through the rest, release
//   focus on|off        the app gaining or losing focus
//   screenshot FILE     the current frame as PNG
//   memory              traces "memory": resident set, its peak and heap in use, in bytes
//   quit                end the run

#include "engine/core/scenario.h"

namespace vantle {

// Registers them in a run's table; safe to call more than once.
void RegisterBuiltinCommands(engine::ScenarioCommands& commands);

}  // namespace vantle
