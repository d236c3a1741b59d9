#pragma once
// Marks where a layout's character stands. At creation it removes its own marker sprite and puts
// the character of the selected role (the entity "Role" + SkinData's role_select) in its place,
// with no rotation, as a sibling of the point.

#include "engine/core/component.h"

namespace MyGame {

class RolePoint : public engine::ScriptBehaviour {
  protected:
    void Awake() override;
};

}  // namespace MyGame
