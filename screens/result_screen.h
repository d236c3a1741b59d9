#pragma once
// Base of the win and fail screens: shown over a dark mask with their own object on, their light
// (and a second effect where the screen has one) playing and GameManager's character view in the
// screen's pose under m_RolePoint. Closing turns the effects and the object off.

#include "engine/render/particle_emitter.h"
#include "framework/ui/ui_base.h"
#include "game/role_status.h"

namespace MyGame {

class ResultScreen : public GameFramework::UIBase {
  public:
    engine::Ref<engine::GameObject> m_RolePoint;  // where the character view stands
    engine::Ref<engine::ParticleEmitter> m_Light;

    // Effects and own object off.
    void OnClose() override;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    explicit ResultScreen(RoleStatus pose) : m_Pose(pose) {}

    float MaskAlpha() const override { return 0.8f; }
    // Own object and effects on, the character view in the screen's pose.
    void OnEnter() override;
    // Played with the light; none unless the screen has one.
    virtual engine::ParticleEmitter* SecondEffect() const { return nullptr; }

  private:
    void SetEffects(bool active);

    RoleStatus m_Pose;
};

}  // namespace MyGame
