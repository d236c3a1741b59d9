#pragma once
// The win screen (template "UIWin"), opened by the win state after the level's coins are paid.
// Showing it advances the saved level; its next button goes on to that level, its coin button
// pays twice the level's reward for a rewarded advertisement, watched to the end or not.
// Both ways out change to the game state, whose entry starts the next level.

#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_base.h"

namespace MyGame {

class UIWin : public GameFramework::UIBase {
  public:
    UIWin() = default;

    engine::Ref<engine::Button> m_Next;
    engine::Ref<engine::Button> m_MoreCoin;
    engine::Ref<engine::Text> m_CoinText;
    engine::Ref<engine::GameObject> m_RolePoint;  // where the character view stands
    engine::Ref<engine::ParticleEmitter> m_Light;
    engine::Ref<engine::ParticleEmitter> m_Confetti;

    // Effects and own object off.
    void OnClose() override;
    // The base show (OnEnter, visible, mask 0.8), the coin text, then the next level unlocked.
    void Show() override;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    float MaskAlpha() const override { return 0.8f; }
    void OnInit() override;
    // Effects and own object on, the character view in its win pose.
    void OnEnter() override;

  private:
    void OnNextClick();
    void ContinueAfterWin();
    void OnMoreCoinClick();
    void HandleMoreCoinReward(bool earned);
};

}  // namespace MyGame
