#pragma once
// Scenario command of the line:
//
//   draw-hint   traces the current level's solution path as a finger would: the world positions
//               of the layout's "Line" children, with points about every m_PointDistanceMin
//               along each leg (see TracePath), pressed at the first, moved through the others one
//               frame each and released after the last, through the engine's input like any other
//               pointer. Fails the run (exit 2) when no level is loaded.
//
// Safe to call more than once.

#include "engine/core/math.h"
#include "engine/core/scenario.h"

#include <vector>

namespace MyGame {

// Registers it in a run's table.
void RegisterLineScenarioCommands(engine::ScenarioCommands& commands);

// The points a finger passes through along `path`: each leg cut into equal steps of at least
// `spacing` (one step when the leg is shorter), every corner included. A spacing that is not
// positive gives the path itself.
std::vector<engine::Vec3> TracePath(const std::vector<engine::Vec3>& path, float spacing);

}  // namespace MyGame
