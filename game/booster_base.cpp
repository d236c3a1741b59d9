/*
 * Plays the button's normal click, then gates OnUse on no booster being in use.
 */
#include "game/booster_base.h"

#include "game/game_manager.h"

namespace MyGame {

void BoosterBase::OnClick() {
    UIButton::OnClick();
    if (!GameManager::Instance().IsUsingBooster()) {
        OnUse();
    }
}

}  // namespace MyGame
