/*
 * Shows the level's coins, unlocks the next level and offers two ways on. Both end in the game
 * state, but only the next button reports the win to tracking, and only the coin button adds
 * coins.
 */
#include "screens/ui_win.h"

#include "framework/fsm_manager.h"
#include "game/game_manager.h"
#include "game/game_state.h"
#include "game/player_data.h"
#include "screens/amount_text.h"
#include "services/ad_manager.h"
#include "services/tracking_manager.h"

#include <string>

namespace MyGame {

void UIWin::VisitFields(engine::FieldVisitor& visitor) {
    ResultScreen::VisitFields(visitor);
    engine::Field(visitor, "m_Next", m_Next);
    engine::Field(visitor, "m_MoreCoin", m_MoreCoin);
    engine::Field(visitor, "m_CoinText", m_CoinText);
    engine::Field(visitor, "m_Confetti", m_Confetti);
}

void UIWin::OnInit() {
    ResultScreen::OnInit();
    m_Next->onClick.AddListener(*this, [this] { OnNextClick(); });
    m_MoreCoin->onClick.AddListener(*this, [this] { OnMoreCoinClick(); });
}

void UIWin::Show() {
    ResultScreen::Show();
    m_CoinText->text = AmountText(GameManager::Instance().LevelCoin());
    GameManager::Instance().UnlockNextLevel();
}

void UIWin::OnNextClick() {
    GameFramework::ADManager::Instance().ShowInterAd("win", [this] { ContinueAfterWin(); });
}

void UIWin::ContinueAfterWin() {
    GameFramework::FsmManager::Instance().ChangeState<GameState>();
    // The level id has already moved on when the screen was shown: after winning level 5 it reads
    // 6, and 6 - 1 reports the level won.
    TrackingManager::Instance().TrackGameReward(GameManager::Instance().LevelId() - 1, "win");
}

// With no ad ready the handler never runs: no coins are added and the screen stays open, with the
// next button still usable.
void UIWin::OnMoreCoinClick() {
    GameFramework::ADManager::Instance().ShowRewardAd("win_more_coin", *this,
                                                      &UIWin::HandleMoreCoinReward);
}

// Paid whether or not the advertisement was watched to its end.
void UIWin::HandleMoreCoinReward(bool /*earned*/) {
    // A level reward of 50 adds 100 here.
    PlayerData::AddItem(ConsumableItemType::Coin, GameManager::Instance().LevelCoin() * 2);
    GameFramework::FsmManager::Instance().ChangeState<GameState>();
}

}  // namespace MyGame
