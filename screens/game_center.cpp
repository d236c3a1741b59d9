/*
 * Runs the base button's click handling, then opens the more-games link.
 */
#include "screens/game_center.h"

#include "game/app_links.h"

namespace MyGame {

void GameCenter::OnClick() {
    UIButton::OnClick();
    AppLinks::Open(AppLinks::MoreGames());
}

}  // namespace MyGame
