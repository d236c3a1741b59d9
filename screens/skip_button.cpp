/*
 * A click asks for a rewarded ad; the handler is static, so the skip does not depend on the button
 * still existing.
 */
#include "screens/skip_button.h"

#include "game/game_manager.h"
#include "services/ad_manager.h"

namespace MyGame {

void SkipButton::OnClick() {
    UIButton::OnClick();
    GameFramework::ADManager::Instance().ShowRewardAd("skip_level", HandleSkipLevelReward);
}

void SkipButton::HandleSkipLevelReward(bool earned) {
    if (earned) {
        GameManager::Instance().SkipLevel();
    }
}

}  // namespace MyGame
