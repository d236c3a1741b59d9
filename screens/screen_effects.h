#pragma once
// Switching a screen's particle effects on and off with their objects (an effect starts afresh
// each time its object comes on). Unset effects are skipped.

#include "engine/render/particle_emitter.h"

#include <initializer_list>

namespace MyGame {

void SetEffectsActive(std::initializer_list<engine::ParticleEmitter*> effects, bool active);

}  // namespace MyGame
