// Going on with a level after the fail screen's more-time reward.
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "game/distance_detection.h"
#include "game/game_manager.h"
#include "game/resources_manager.h"
#include "game/role_ctrl.h"

#include <vector>

namespace MyGame {

namespace {

// Walks the tree depth first, parent before children, and includes `go` itself. Matches are added
// to `out`, which is not emptied first.
void CollectTagged(engine::GameObject& go, const std::string& tag,
                   std::vector<engine::GameObject*>& out) {
    if (go.tag() == tag) {
        out.push_back(&go);
    }
    for (engine::Transform* child : go.transform().children()) {
        CollectTagged(child->gameObject(), tag, out);
    }
}

}  // namespace

void GameManager::ResumeAttack() {
    engine::GameObject* level = m_LevelObject.Get();
    if (level == nullptr) {
        return;
    }
    std::vector<engine::GameObject*> attackers;
    // Gathered in full before any is destroyed, so the tree does not change while it is being
    // walked.
    CollectTagged(*level, "Attacker", attackers);
    // GenerateDamageSmoke throws when the asset is missing. Asking once here lets the attackers be
    // cleared without smoke instead of breaking off the resume.
    const bool smoke = ResourcesManager::Instance().GetComponentObject(kSmokeAsset) != nullptr;
    for (engine::GameObject* attacker : attackers) {
        if (smoke) {
            GenerateDamageSmoke(attacker->transform().position());
        }
        engine::Destroy(*attacker);
    }
    std::vector<RoleCtrl*> roles;
    // The `true` takes in inactive objects as well.
    level->GetComponentsInChildren(roles, true);
    for (RoleCtrl* role : roles) {
        role->SetRoleStatus(RoleStatus::Idle);
    }
    std::vector<DistanceDetection*> frights;
    level->GetComponentsInChildren(frights, true);
    for (DistanceDetection* fright : frights) {
        fright->Rearm();
    }
    engine::Trace::Emit("resume", {{"cleared", attackers.size()}, {"seconds", GameTime()}});
    // UpdateGameTime does not look at the status, but GameFail acts only in Attack, so without
    // this the level could not be lost again.
    SetGameStatus(GameStatus::Attack);
    RaiseGameTime();
}

}  // namespace MyGame
