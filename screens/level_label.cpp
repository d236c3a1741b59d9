/*
 * Writes the level id into the object's Text, once on Awake and again on each OnLevelUpdate.
 */
#include "screens/level_label.h"

#include "game/game_manager.h"
#include "screens/amount_text.h"

#include <string>

namespace MyGame {

void LevelLabel::Awake() {
    m_LevelText = GetComponent<engine::Text>();
    GameManager& game = GameManager::Instance();
    game.OnLevelUpdate.Add(*this, [this](int id) { HandleLevelUpdate(id); });
    // Shows the present id at once instead of waiting for a change.
    HandleLevelUpdate(game.LevelId());
}

void LevelLabel::HandleLevelUpdate(int value) {
    m_LevelText->text = "Level " + AmountText(value);
}

}  // namespace MyGame
