// The level loop of the game manager: start-up, level loads, status, countdown, win and fail.
#include "game/game_manager.h"

#include "async/delay.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/store/key_value_store.h"
#include "framework/fsm_manager.h"
#include "framework/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/fail_state.h"
#include "game/game_state.h"
#include "game/main_state.h"
#include "game/pause_state.h"
#include "game/player_data.h"
#include "game/resources_manager.h"
#include "game/skin_data.h"
#include "game/win_state.h"
#include "services/tracking_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace MyGame {

using GameFramework::FsmManager;
using GameFramework::UIManager;

namespace {
// Both the win and the fail sequence wait this long between raising the mask and changing the
// state.
constexpr int kSequenceWaitMs = 1000;
}  // namespace

GameManager::GameManager() = default;

void GameManager::VisitFields(engine::FieldVisitor& visitor) {
    MonoSingleton::VisitFields(visitor);
    engine::Field(visitor, "m_PlayRoot", m_PlayRoot);
    engine::Field(visitor, "m_LineWidth", m_LineWidth);
    engine::Field(visitor, "m_PointDistanceMin", m_PointDistanceMin);
    engine::Field(visitor, "m_LineLengthMax", m_LineLengthMax);
    engine::Field(visitor, "m_AttackMoveSpeed", m_AttackMoveSpeed);
    engine::Field(visitor, "m_AttackMoveRate", m_AttackMoveRate);
    engine::Field(visitor, "m_KnockBackForce", m_KnockBackForce);
    engine::Field(visitor, "m_TotalSpawnTime", m_TotalSpawnTime);
    engine::Field(visitor, "m_SpawnPower", m_SpawnPower);
    engine::Field(visitor, "m_SpawnDrag", m_SpawnDrag);
    engine::Field(visitor, "m_FrightenedDetection", m_FrightenedDetection);
    engine::Field(visitor, "m_FallPower", m_FallPower);
    engine::Field(visitor, "m_TangentPower", m_TangentPower);
}

// Only reports: the zeros stay in place and the game goes on. The test is for exactly 0, so a
// value set to 0 on purpose is listed too.
void GameManager::CheckTuning() const {
    const std::pair<const char*, float> tuning[] = {
        {"m_LineWidth", m_LineWidth},           {"m_PointDistanceMin", m_PointDistanceMin},
        {"m_LineLengthMax", m_LineLengthMax},   {"m_AttackMoveSpeed", m_AttackMoveSpeed},
        {"m_AttackMoveRate", m_AttackMoveRate}, {"m_KnockBackForce", m_KnockBackForce},
        {"m_TotalSpawnTime", m_TotalSpawnTime}, {"m_SpawnPower", m_SpawnPower},
        {"m_SpawnDrag", m_SpawnDrag},           {"m_FrightenedDetection", m_FrightenedDetection},
        {"m_FallPower", m_FallPower},           {"m_TangentPower", m_TangentPower},
    };
    std::vector<std::string> unset;
    for (const auto& [name, value] : tuning) {
        if (value == 0.0f) {
            unset.emplace_back(name);
        }
    }
    if (!unset.empty()) {
        engine::Log::Error(
            fmt::format("GameManager on '{}': the tuning value{} {} {} unset (0); the game scene's "
                        "GameManager sets them, so this one was made on first access before it.",
                        gameObject().name(), unset.size() == 1 ? "" : "s", fmt::join(unset, ", "),
                        unset.size() == 1 ? "is" : "are"));
    }
}

void GameManager::Start() {
    CheckTuning();
    FsmManager& fsm = FsmManager::Instance();
    fsm.AddState(std::make_unique<GameState>());
    fsm.AddState(std::make_unique<MainState>());
    fsm.AddState(std::make_unique<PauseState>());
    fsm.AddState(std::make_unique<WinState>());
    fsm.AddState(std::make_unique<FailState>());
    fsm.SetDefaultState<MainState>();
    if (PlayerData::FirstBoot().Value()) {
        PlayerData::FirstBoot().SetValue(false);
    }
    // Until this line has run the count is 0, and LoadLevel would take every positive level id as
    // lying past the layouts.
    m_LayoutCount = ResourcesManager::Instance().LayoutCount();
}

void GameManager::SetGameStatus(GameStatus status) {
    if (status == m_GameStatus) {
        return;
    }
    // Stored before it is announced, so a handler that asks GetGameStatus already sees the new
    // value.
    m_GameStatus = status;
    engine::Trace::Emit("status", {{"status", std::string(GameStatusName(status))}});
    OnGameStatusChanged.Invoke(status);
}

std::int32_t GameManager::LevelId() const {
    return PlayerData::LevelId().Value();
}

void GameManager::SetLevelId(std::int32_t id) {
    PlayerData::LevelId().SetValue(id);
}

void GameManager::GameStart() {
    // Announced while the previous level still stands. LoadLevel then takes the status through
    // Destroy, if there was a level, to Ready.
    SetGameStatus(GameStatus::Start);
    LoadLevel();
}

void GameManager::Restart(bool skipped) {
    SetGameStatus(GameStatus::Restart);
    LoadLevel();
    if (!skipped) {
        // Counted after the load because LoadLevel replaces the whole record; a replay counted
        // before it would be lost.
        m_LevelRecord.replayUsed += 1;
        TrackingManager::Instance().TrackReplayUsed(m_LevelRecord.levelId);
    }
}

void GameManager::SkipLevel() {
    // Held over both calls, so the unlock's own transaction nests inside this one.
    engine::StoreTransaction skip;
    UnlockNextLevel();
    Restart(true);
}

void GameManager::UnlockNextLevel() {
    // The level id and the layout drawn for it are saved as one.
    engine::StoreTransaction unlock;
    SetLevelId(LevelId() + 1);
    if (LevelId() > m_LayoutCount) {
        // The list holds the layouts not yet drawn in this round and is refilled only when empty.
        // Example: with 30 layouts, reaching level 31 with an empty list fills it with 1 to 30 and
        // draws one, which leaves 29 for levels 32 to 60. The last layout of one round can also be
        // the first of the next.
        auto& list = PlayerData::RandomList();
        if (list.Count() == 0) {
            std::vector<int> all;
            for (int layout = 1; layout <= m_LayoutCount; ++layout) {
                all.push_back(layout);
            }
            list.AddRange(all);
        }
        // The upper bound is exclusive, so r is a valid index. The layout must be read before
        // RemoveAt shifts the list.
        const int r = engine::Random::Range(0, list.Count());
        PlayerData::RandomLevel().SetValue(list.Get(r));
        list.RemoveAt(r);
    }
    // Handlers run while the transaction above is still open.
    OnLevelUpdate.Invoke(LevelId());
}

void GameManager::ClearGame() {
    if (engine::GameObject* level = m_LevelObject.Get()) {
        // Announced before anything is torn down, so handlers still find the level object and its
        // registered targets. Without a live level this status is skipped.
        SetGameStatus(GameStatus::Destroy);
        // Destroy waits for the end of the frame; inactive until then, the old level takes no
        // part in the physics steps that the new one already runs in (an old saw would destroy
        // the new character standing where it was).
        level->SetActive(false);
        engine::Destroy(*level);
    }
    // The undo steps, nests and targets belong to the level that goes away, so they are emptied
    // before a new layout can register its own.
    m_UndoSteps = {};
    m_Nests.clear();
    ClearTargets();
    m_IsUsingBooster = false;
    SetGameStatus(GameStatus::Ready);
}

void GameManager::LoadLevel() {
    ClearGame();
    const std::int32_t levelId = LevelId();
    // A fresh record for each attempt: the full coin reward and all use counters at zero.
    m_LevelRecord = LevelRecord{levelId, kLevelCoin, 0, 0, 0};
    // Example: with 30 layouts, level 12 loads layout 12, while level 31 loads the stored draw.
    // Because the draw is stored, restarting level 31 brings the same layout back.
    const int layout = levelId <= m_LayoutCount ? levelId : PlayerData::RandomLevel().Value();
    engine::GameObject* layoutTemplate = ResourcesManager::Instance().GetLayout(layout);
    // By now ClearGame has run, so a missing layout leaves no level and the status at Ready.
    if (layoutTemplate == nullptr) {
        throw engine::NullReferenceException("No layout named '" + std::to_string(layout) +
                                             "' in the layout bundle.");
    }
    // The budget is taken from the template, since m_LevelObject does not yet refer to the new
    // level.
    engine::Trace::Emit(
        "level",
        {{"id", levelId}, {"layout", layout}, {"budget", LineLengthBudgetOf(layoutTemplate)}});
    // Made under the play root, so HideGame and ShowGame switch the level along with it.
    m_LevelObject = &engine::Instantiate(*layoutTemplate, &m_PlayRoot->transform(), false);
    m_GameTime = kLevelTime;
    // No real time is negative, so the next raise is traced even when the last level ended on the
    // same second.
    m_TracedSeconds = -1;
    RaiseGameTime();
    if (PlayerData::FirstGame().Value()) {
        PlayerData::FinishFirstGame();
    }
    // ClearGame has already set Ready, so this announces something only if the status changed
    // while the level was being made.
    SetGameStatus(GameStatus::Ready);
}

void GameManager::RaiseGameTime() {
    // Truncated, not rounded: 5.0 gives 5, but 4.98 already gives 4.
    const int seconds = GameTime();
    // The countdown raises every frame; the trace keeps one line per whole second shown.
    if (seconds != m_TracedSeconds) {
        m_TracedSeconds = seconds;
        engine::Trace::Emit("time", {{"seconds", seconds}});
    }
    OnGameTimeUpdate.Invoke(seconds);
}

void GameManager::UpdateGameTime(float deltaTime) {
    if (m_IsPause) {
        return;
    }
    // Held at 0, so a long frame never shows a negative time. Example: 0.01 left and a step of
    // 0.03 gives 0, and the end of the level is handled in the same call.
    m_GameTime = std::max(m_GameTime - deltaTime, 0.0f);
    RaiseGameTime();
    if (m_GameTime <= 0.0f) {
        if (!HasTarget()) {
            // Nothing was protected: a layout that made no character (a broken install) is lost.
            engine::Log::Error(fmt::format(
                "Level {} (layout '{}') has no character to protect; it cannot be won.",
                m_LevelRecord.levelId, LevelObject() != nullptr ? LevelObject()->name() : ""));
            // GameFail has its own check, so this has an effect only while the status is Attack.
            GameFail();
            return;
        }
        GameWin();
    }
}

void GameManager::AddGameTime(std::int32_t seconds) {
    // There is no upper limit, so the time may exceed kLevelTime. Listeners hear of it at the next
    // RaiseGameTime, from the countdown or from ResumeAttack.
    m_GameTime += static_cast<float>(seconds);
}

async::Task<void> GameManager::GameWin() {
    // The status leaves Attack before the wait, so a GameFail that comes during the pause is
    // ignored and cannot turn the win into a loss.
    SetGameStatus(GameStatus::Win);
    UIManager::Instance().ActiveMask(0.0f);
    co_await async::Delay(kSequenceWaitMs);
    {
        // The win's coins and the level advance that the win screen makes are saved as one.
        engine::StoreTransaction win;
        // Paid before the state changes, so the win state is entered with the new coin balance in
        // place.
        PlayerData::AddItem(ConsumableItemType::Coin, LevelCoin());
        FsmManager::Instance().ChangeState<WinState>();
    }
    GameFramework::SoundManager::Instance().PlayAudio("Win", 1.0f);
    TrackingManager::Instance().TrackGameWin(m_LevelRecord,
                                             SkinData::GetSelected(SkinType::Background));
}

void GameManager::GameFail() {
    // Several hits may report a failure for one level. FailSequence sets Fail before it waits, so
    // only the first gets through, and a hit after a win is dropped.
    if (m_GameStatus != GameStatus::Attack) {
        return;
    }
    FailSequence();
}

async::Task<void> GameManager::FailSequence() {
    SetGameStatus(GameStatus::Fail);
    UIManager::Instance().ActiveMask(0.0f);
    co_await async::Delay(kSequenceWaitMs);
    // Changed only after the wait; until then the game stays in its current state under the mask.
    FsmManager::Instance().ChangeState<FailState>();
    GameFramework::SoundManager::Instance().PlayAudio("Fail", 1.0f);
    TrackingManager::Instance().TrackGameFail(m_LevelRecord);
}

void GameManager::HideGame() {
    // The flag is needed besides hiding the root, because UpdateGameTime checks the flag and not
    // whether the root is active.
    m_IsPause = true;
    m_PlayRoot->SetActive(false);
}

void GameManager::ShowGame() {
    // The root is activated first, so code that runs on activation still sees the game as paused.
    m_PlayRoot->SetActive(true);
    m_IsPause = false;
}

}  // namespace MyGame
