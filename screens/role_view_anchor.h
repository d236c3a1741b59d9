#pragma once
// The win and fail screens' character view: GameManager's one view, placed under a screen's
// anchor in a pose. Its size is the anchor's: the view keeps its own scale of 1 under it, so it
// looks the same on both screens whether or not their canvases have been laid out yet.

#include "engine/core/game_object.h"
#include "game/role_status.h"

namespace MyGame {

void ShowRoleView(engine::GameObject& anchor, RoleStatus status);

}  // namespace MyGame
