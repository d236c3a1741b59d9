/*
 * Has GameManager put its character view under the anchor, then resets the view's scale if there
 * is one.
 */
#include "screens/role_view_anchor.h"

#include "game/game_manager.h"

namespace MyGame {

void ShowRoleView(engine::GameObject& anchor, RoleStatus status) {
    GameManager& game = GameManager::Instance();
    game.SetRescueObject(anchor, status);
    if (engine::GameObject* view = game.RoleView()) {
        view->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

}  // namespace MyGame
