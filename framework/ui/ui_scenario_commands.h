#pragma once
// Scenario commands of the interface framework:
//
//   click TARGET   presses and, a frame later, releases the pointer at the centre of an interface
//                  element's rectangle, through the event system (masks and groups that block
//                  input apply). TARGET is a component's class name ("LevelEntrance"), a
//                  screen's field ("UIWin.m_Next") or an object path under UIManager's root
//                  ("UIWin/Panel/Next"). Fails the run when the element is missing or not
//                  visible. Trace event: "click" {target, x, y}.
//   expect text TARGET TEXT
//                  TARGET as in click; the Text on it (or its only Text below it) must read TEXT
//                  exactly (the rest of the line; one pair of surrounding quotes is dropped),
//                  else the run fails naming the target and the text found.
//   ui open NAME | ui close | ui mask ALPHA | ui unmask | ui popup TEXT...
//                  drive UIManager directly: open a screen by class name, close the top screen,
//                  raise or drop the mask, show a toast.
//
// Safe to call more than once.

#include "engine/core/scenario.h"

namespace GameFramework {

// Registers them in a run's table.
void RegisterUIScenarioCommands(engine::ScenarioCommands& commands);

}  // namespace GameFramework
