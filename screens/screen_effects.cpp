#include "screens/screen_effects.h"

#include "engine/core/game_object.h"

namespace MyGame {

void SetEffectsActive(std::initializer_list<engine::ParticleEmitter*> effects, bool active) {
    for (engine::ParticleEmitter* effect : effects) {
        if (effect != nullptr) {
            effect->gameObject().SetActive(active);
        }
    }
}

}  // namespace MyGame
