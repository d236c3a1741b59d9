#pragma once
// The win screen (template "UIWin"), opened by the win state after the level's coins are paid.
// Showing it advances the saved level; its next button goes on to that level, its coin button
// pays twice the level's reward for a rewarded advertisement, watched to the end or not.
// Both ways out change to the game state, whose entry starts the next level.

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/result_screen.h"

namespace MyGame {

class UIWin : public ResultScreen {
  public:
    UIWin() : ResultScreen(RoleStatus::Win) {}

    engine::Ref<engine::Button> m_Next;
    engine::Ref<engine::Button> m_MoreCoin;
    engine::Ref<engine::Text> m_CoinText;
    engine::Ref<engine::ParticleEmitter> m_Confetti;

    // The base show (OnEnter, visible, mask 0.8), the coin text, then the next level unlocked.
    void Show() override;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void OnInit() override;
    engine::ParticleEmitter* SecondEffect() const override { return m_Confetti.Get(); }

  private:
    void OnNextClick();
    void ContinueAfterWin();
    void OnMoreCoinClick();
    void HandleMoreCoinReward(bool earned);
};

}  // namespace MyGame
