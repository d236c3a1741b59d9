/*
 * Shows a pose by playing the animation whose name RoleStatusName returns, and passes a sorting
 * layer on to the skeleton's renderer. Poses are set from outside, for instance by RescueObject.
 */
#include "game/role_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/trace.h"
#include "skeleton/skeleton_renderer.h"

namespace MyGame {

void RoleCtrl::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_SkeletonAnimation", m_SkeletonAnimation);
}

void RoleCtrl::Awake() {
    if (skeleton::SkeletonAnimation* animation = m_SkeletonAnimation.Get()) {
        animation->SetLoop(true);
    }
}

void RoleCtrl::SetRoleStatus(RoleStatus status) {
    m_SkeletonAnimation->SetAnimation(RoleStatusName(status), true);
    engine::Trace::Emit("role",
                        {{"pose", RoleStatusName(status)}, {"object", gameObject().name()}});
}

void RoleCtrl::ChangeLayer(const std::string& name) {
    // Recorded even when no renderer is found, so SortingLayerName reports the last name asked
    // for, which need not be the layer drawn on.
    m_SortingLayerName = name;
    if (skeleton::SkeletonAnimation* animation = m_SkeletonAnimation.Get()) {
        if (auto* renderer = animation->GetComponent<skeleton::SkeletonRenderer>()) {
            renderer->sortingLayerName = name;
        }
    }
}

}  // namespace MyGame
