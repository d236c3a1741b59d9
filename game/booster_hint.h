#pragma once
// The in-game hint button: in Ready, spends one hint item to show the level's solution path, or,
// with none left, offers a rewarded advertisement for it (the path shows once the ad closes,
// whether or not it was watched to the end). Of its two badges exactly one shows: m_Amount while
// hint items are held, m_Ad while none are.

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/booster_base.h"

namespace MyGame {

class BoosterHint : public BoosterBase {
  public:
    // Set in the in-game screen's template.
    engine::Ref<engine::GameObject> m_Ad;
    engine::Ref<engine::GameObject> m_Amount;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void OnClick() override;
    void OnStart() override;

  private:
    void HandleHintAmountChanged(int amount);
};

}  // namespace MyGame
