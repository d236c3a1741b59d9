#pragma once
// Drives the character's look: the skeletal animation named after the pose, looping.
//
// Trace event: "role" {pose, object} at every pose set.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/role_status.h"
#include "skeleton/skeleton_animation.h"

#include <string>

namespace MyGame {

class RoleCtrl : public engine::ScriptBehaviour {
  public:
    // Set in the template.
    engine::Ref<skeleton::SkeletonAnimation> m_SkeletonAnimation;

    // Plays the animation named after `status` ("Idle", "Frightened", "Win", "Fail"), looping.
    void SetRoleStatus(RoleStatus status);
    // The drawing-order layer the character is drawn on (its skeleton renderer's sorting layer).
    void ChangeLayer(const std::string& name);
    const std::string& SortingLayerName() const { return m_SortingLayerName; }

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Awake() override;

  private:
    std::string m_SortingLayerName;
};

}  // namespace MyGame
