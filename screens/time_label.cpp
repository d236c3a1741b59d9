/*
 * Shows the game time as text, redrawn by the game manager's update event.
 */
#include "screens/time_label.h"

#include "game/game_manager.h"
#include "screens/amount_text.h"

#include <string>

namespace MyGame {

void TimeLabel::Awake() {
    m_TimeText = GetComponent<engine::Text>();
    GameManager& game = GameManager::Instance();
    game.OnGameTimeUpdate.Add(*this, [this](int seconds) { HandleGameTimeUpdate(seconds); });
    // The event reports later changes only, so the current value is drawn once here.
    HandleGameTimeUpdate(game.GameTime());
}

void TimeLabel::HandleGameTimeUpdate(int value) {
    m_TimeText->text = AmountText(value);
}

}  // namespace MyGame
