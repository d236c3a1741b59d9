/*
 * Subscribes a text to coin balance changes and writes each amount with grouped digits.
 */
#include "screens/coin_label.h"

#include "engine/core/game_object.h"
#include "game/player_data.h"
#include "screens/amount_text.h"

#include <string>

namespace MyGame {

void CoinLabel::Awake() {
    m_AmountText = GetComponent<engine::Text>();
    PlayerData::OnCoinAmountChanged.Add(*this,
                                        [this](int amount) { HandleCoinAmountChanged(amount); });
    // Shows the present balance at once, without waiting for a change.
    HandleCoinAmountChanged(PlayerData::CoinAmount().Value());
}

void CoinLabel::HandleCoinAmountChanged(int value) {
    m_AmountText->text = AmountText(value);
}

}  // namespace MyGame
