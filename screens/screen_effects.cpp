/*
 * Sets the effects' objects on or off and, when switching on, lays out the root canvas and then
 * restarts each effect.
 */
#include "screens/screen_effects.h"

#include "engine/core/game_object.h"

#include <vector>

namespace MyGame {

void SetEffectsActive(engine::Canvas& screen,
                      std::initializer_list<engine::ParticleEmitter*> effects, bool active) {
    for (engine::ParticleEmitter* effect : effects) {
        if (effect != nullptr) {
            effect->gameObject().SetActive(active);
        }
    }
    if (!active) {
        return;
    }
    // The list itself is not read afterwards; the call is made for the placing it does on the way.
    std::vector<engine::UiElement> elements;
    screen.rootCanvas()->CollectElements(elements);
    for (engine::ParticleEmitter* effect : effects) {
        if (effect != nullptr) {
            effect->gameObject().SetActive(false);  // started again, now in place
            effect->gameObject().SetActive(true);
        }
    }
}

}  // namespace MyGame
