/*
 * Runs the hint button: a click spends a held hint or asks for a rewarded advertisement, and both
 * ways end in the game manager's Hint. The badges follow the hint amount through an event.
 */
#include "game/booster_hint.h"

#include "game/game_manager.h"
#include "game/player_data.h"
#include "services/ad_manager.h"

namespace MyGame {
namespace {

// The rewarded callback needs nothing of the button: one object serves every request.
const GameFramework::IAdProvider::RewardedCallback& HintReward() {
    static const GameFramework::IAdProvider::RewardedCallback reward = [](bool /*earned*/) {
        GameManager::Instance().Hint();
    };
    return reward;
}

}  // namespace

void BoosterHint::VisitFields(engine::FieldVisitor& visitor) {
    BoosterBase::VisitFields(visitor);
    engine::Field(visitor, "m_Ad", m_Ad);
    engine::Field(visitor, "m_Amount", m_Amount);
}

void BoosterHint::OnStart() {
    // The base start runs first; the direct call below sets the badges for the amount already
    // held, before any change is reported.
    BoosterBase::OnStart();
    PlayerData::OnHintAmountChanged.Add(*this,
                                        [this](int amount) { HandleHintAmountChanged(amount); });
    HandleHintAmountChanged(PlayerData::HintAmount().Value());
}

void BoosterHint::OnClick() {
    BoosterBase::OnClick();
    GameManager& game = GameManager::Instance();
    // The base click has already run, so a refused click still gets the normal button response.
    if (game.IsUsingBooster() || game.GetGameStatus() != GameStatus::Ready) {
        return;
    }
    // The item is taken before the path shows; a failed consume leads to the advertisement.
    if (PlayerData::ConsumeItem(ConsumableItemType::Hint, 1)) {
        game.Hint();
    } else {
        GameFramework::ADManager::Instance().ShowRewardAd("hint", HintReward());
    }
}

void BoosterHint::HandleHintAmountChanged(int amount) {
    if (engine::GameObject* ad = m_Ad.Get()) {
        ad->SetActive(amount == 0);
    }
    if (engine::GameObject* badge = m_Amount.Get()) {
        badge->SetActive(amount != 0);
    }
}

}  // namespace MyGame
