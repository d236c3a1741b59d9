#pragma once
// Switching a screen's particle effects on and off with their objects (an effect starts afresh
// each time its object comes on). Unset effects are skipped.
//
// Effects emit where their objects stand, and a screen's objects are placed only when it is
// drawn, so a screen never drawn yet (its first opening, or any opening in a headless run) would
// start them off their places: switching on lays the screen's canvas out first and starts the
// effects from there.

#include "engine/render/particle_emitter.h"
#include "engine/ui/canvas.h"

#include <initializer_list>

namespace MyGame {

void SetEffectsActive(engine::Canvas& screen,
                      std::initializer_list<engine::ParticleEmitter*> effects, bool active);

}  // namespace MyGame
