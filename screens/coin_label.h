#pragma once
// The coin balance. Placed on an object with a Text; it follows every change from its creation on.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace MyGame {

class CoinLabel : public engine::ScriptBehaviour {
  protected:
    void Awake() override;

  private:
    void HandleCoinAmountChanged(int value);

    engine::Ref<engine::Text> m_AmountText;
};

}  // namespace MyGame
