#include "screens/ui_fail.h"

#include "framework/fsm_manager.h"
#include "game/game_manager.h"
#include "game/game_state.h"
#include "services/ad_manager.h"
#include "services/tracking_manager.h"

namespace MyGame {

void UIFail::VisitFields(engine::FieldVisitor& visitor) {
    ResultScreen::VisitFields(visitor);
    engine::Field(visitor, "m_Skip", m_Skip);
    engine::Field(visitor, "m_MoreTime", m_MoreTime);
    engine::Field(visitor, "m_Retry", m_Retry);
}

// The base hook is empty and not run.
void UIFail::OnInit() {
    if (engine::Button* moreTime = m_MoreTime.Get()) {
        moreTime->onClick.AddListener(*this, [this] { OnMoreTimeClick(); });
    }
    if (engine::Button* skip = m_Skip.Get()) {
        skip->onClick.AddListener(*this, [this] { OnSkipClick(); });
    }
    m_Retry->onClick.AddListener(*this, [this] { OnRetryClick(); });
}

void UIFail::OnEnter() {
    ResultScreen::OnEnter();
    // A character destroyed by an obstacle cannot go on: more time would win an empty level.
    if (engine::Button* moreTime = m_MoreTime.Get()) {
        moreTime->gameObject().SetActive(GameManager::Instance().HasTarget());
    }
}

void UIFail::OnMoreTimeClick() {
    GameFramework::ADManager::Instance().ShowRewardAd("fail_more_time", *this,
                                                      &UIFail::HandleMoreTimeReward);
}

void UIFail::HandleMoreTimeReward(bool earned) {
    if (!earned) {
        return;
    }
    GameManager& game = GameManager::Instance();
    game.AddGameTime(kMoreTimeSeconds);
    game.SetIsResume(true);
    GameFramework::FsmManager::Instance().ChangeState<GameState>();
    // The level goes on: without this it would stand in Fail with the countdown stopped.
    game.ResumeAttack();
    TrackingManager::Instance().TrackGameReward(game.LevelId(), "fail");
}

void UIFail::OnSkipClick() {
    GameFramework::ADManager::Instance().ShowRewardAd("skip_fail", *this,
                                                      &UIFail::HandleSkipReward);
}

void UIFail::HandleSkipReward(bool earned) {
    if (!earned) {
        return;
    }
    GameManager& game = GameManager::Instance();
    game.SkipLevel();
    game.SetIsResume(true);  // the next level is loaded: the game state must not start it again
    GameFramework::FsmManager::Instance().ChangeState<GameState>();
    TrackingManager::Instance().TrackGameStart("skip_fail", game.LevelId());
}

void UIFail::OnRetryClick() {
    GameFramework::ADManager::Instance().ShowInterAd("fail", [this] { HandleRetryAdClosed(); });
}

void UIFail::HandleRetryAdClosed() {
    GameFramework::FsmManager::Instance().ChangeState<GameState>();
    TrackingManager::Instance().TrackGameStart("retry", GameManager::Instance().LevelId());
}

}  // namespace MyGame
