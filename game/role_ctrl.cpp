#include "game/role_ctrl.h"

namespace MyGame {

void RoleCtrl::VisitFields(engine::FieldVisitor& visitor) {
    MonoBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_SkeletonAnimation", m_SkeletonAnimation);
}

void RoleCtrl::Awake() {
    if (skeleton::SkeletonAnimation* animation = m_SkeletonAnimation.Get()) {
        animation->SetLoop(true);
    }
}

void RoleCtrl::SetRoleStatus(RoleStatus status) {
    m_SkeletonAnimation->SetAnimation(RoleStatusName(status), true);
}

void RoleCtrl::ChangeLayer(const std::string& name) {
    m_SortingLayerName = name;
}

}  // namespace MyGame
