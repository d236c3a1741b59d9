#pragma once
// The fail screen (template "UIFail"), opened by the fail state. Retry starts the level afresh;
// more time (30 s) and skip are paid by a rewarded advertisement watched to its end, and both
// resume rather than restart: more time goes on with the same level, its attack running again,
// skip has already loaded the next level. The more-time and skip buttons are optional.

#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "framework/ui/ui_base.h"

namespace MyGame {

class UIFail : public GameFramework::UIBase {
  public:
    static constexpr std::int32_t kMoreTimeSeconds = 30;

    UIFail() = default;

    engine::Ref<engine::Button> m_Skip;      // optional
    engine::Ref<engine::Button> m_MoreTime;  // optional
    engine::Ref<engine::Button> m_Retry;
    engine::Ref<engine::GameObject> m_RolePoint;  // where the character view stands
    engine::Ref<engine::ParticleEmitter> m_Light;

    // Effect and own object off.
    void OnClose() override;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    float MaskAlpha() const override { return 0.8f; }
    void OnInit() override;
    // Effect and own object on, the character view in its fail pose.
    void OnEnter() override;

  private:
    void OnMoreTimeClick();
    void HandleMoreTimeReward(bool earned);
    void OnSkipClick();
    void HandleSkipReward(bool earned);
    void OnRetryClick();
    void HandleRetryAdClosed();
};

}  // namespace MyGame
