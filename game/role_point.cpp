/*
 * Spawns the selected role's character at this point, finding its template by an entity name built
 * from the saved selection.
 */
#include "game/role_point.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/rescue_object.h"
#include "game/resources_manager.h"
#include "game/skin_data.h"

#include <fmt/format.h>

namespace MyGame {

void RolePoint::Awake() {
    if (auto* marker = GetComponent<engine::SpriteRenderer>()) {
        engine::Destroy(*marker);
    }
    // The default role "sunny" gives "Rolesunny".
    std::string name = "Role" + SkinData::GetSelected(SkinType::Role);
    RescueObject* prefab = ResourcesManager::Instance().GetEntity<RescueObject>(name);
    // GetEntity itself throws for a missing template, so null here means the template exists but
    // has no RescueObject.
    if (prefab == nullptr) {
        throw engine::NullReferenceException(
            fmt::format("The entity '{}' has no RescueObject component.", name));
    }
    engine::Instantiate(prefab->gameObject(), transform().position(), 0.0f, transform().parent());
}

}  // namespace MyGame
