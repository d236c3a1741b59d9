/*
 * Shows the selected background sprite on the object's own renderer. Awake finds the renderer,
 * then Start subscribes to changes and applies the current selection through the same handler.
 */
#include "game/background_ctrl.h"

#include "game/game_manager.h"
#include "game/resources_manager.h"
#include "game/skin_data.h"

namespace MyGame {

void BackgroundCtrl::Awake() {
    m_SpriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void BackgroundCtrl::Start() {
    GameManager::Instance().OnBackgroundChanged.Add(
        *this, [this](std::shared_ptr<engine::Sprite> sprite) { HandleBackgroundChanged(sprite); });
    // The event reports only changes, so the skin already selected has to be applied once by hand.
    HandleBackgroundChanged(
        ResourcesManager::Instance().GetBackground(SkinData::GetSelected(SkinType::Background)));
}

void BackgroundCtrl::HandleBackgroundChanged(std::shared_ptr<engine::Sprite> sprite) {
    m_SpriteRenderer->sprite = std::move(sprite);
}

}  // namespace MyGame
