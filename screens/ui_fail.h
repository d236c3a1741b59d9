#pragma once
// The fail screen (template "UIFail"), opened by the fail state. Retry starts the level afresh;
// more time (30 s) and skip are paid by a rewarded advertisement watched to its end, and both
// resume rather than restart: more time goes on with the same level, its attack running again,
// skip has already loaded the next level. The more-time and skip buttons are optional.

#include "engine/ui/button.h"
#include "screens/result_screen.h"

namespace MyGame {

class UIFail : public ResultScreen {
  public:
    static constexpr std::int32_t kMoreTimeSeconds = 30;

    UIFail() : ResultScreen(RoleStatus::Fail) {}

    engine::Ref<engine::Button> m_Skip;      // optional
    engine::Ref<engine::Button> m_MoreTime;  // optional
    engine::Ref<engine::Button> m_Retry;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void OnInit() override;
    // The base step, then more time offered only while the character stands.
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
