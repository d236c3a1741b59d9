#pragma once
// The hub of the level loop: registers the game states, loads a level from the layout bundle
// under the play root and clears the previous one, holds and announces the level status, counts
// the attack down from 5 seconds, runs the win and fail sequences, advances the persisted level
// id (the layouts in order, then layouts drawn at random without repeats), hides and shows the
// play field, and serves the level's objects and the screens (nests and targets, the attacker
// allocation, the hint path, the line drawer, the character view, tuning values).
//
// Placed in the game scene with m_PlayRoot and the twelve tuning values set there. Main thread
// only.
//
// Trace events: "status" {status} on every change, "level" {id, layout, budget} at every level
// load (budget: the line's length budget), "time" {seconds} at every level load and whenever the
// whole seconds raised with OnGameTimeUpdate change, "hint" {points} with every OnHint.

#include "async/task.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "framework/event.h"
#include "framework/mono_singleton.h"
#include "game/game_status.h"
#include "game/role_status.h"
#include "game/undo_step.h"
#include "services/level_record.h"

#include <cstdint>
#include <memory>
#include <stack>
#include <string>
#include <vector>

namespace MyGame {

class AttackerNest;
class RoleCtrl;

class GameManager : public GameFramework::MonoSingleton<GameManager> {
  public:
    // The line drawer's component asset, made under the play root at the first level.
    static constexpr const char* kLineDrawerAsset = "LineDrawer";
    static constexpr const char* kSmokeAsset = "effect/smoke";
    static constexpr float kLevelTime = 5.0f;
    static constexpr std::int32_t kLevelCoin = 100;

    GameManager();

    // Scene-set: the parent of the level object and the line drawer; hidden with the play field.
    engine::Ref<engine::GameObject> m_PlayRoot;
    // Scene-set tuning (world units, seconds and forces; see content/README.md for the values).
    float m_LineWidth = 0.0f;
    float m_PointDistanceMin = 0.0f;
    float m_LineLengthMax = 0.0f;
    float m_AttackMoveSpeed = 0.0f;
    float m_AttackMoveRate = 0.0f;
    float m_KnockBackForce = 0.0f;
    float m_TotalSpawnTime = 0.0f;
    float m_SpawnPower = 0.0f;
    float m_SpawnDrag = 0.0f;
    float m_FrightenedDetection = 0.0f;
    float m_FallPower = 0.0f;
    float m_TangentPower = 0.0f;

    float LineWidth() const { return m_LineWidth; }
    float PointDistanceMin() const { return m_PointDistanceMin; }
    float AttackMoveSpeed() const { return m_AttackMoveSpeed; }
    float AttackMoveRate() const { return m_AttackMoveRate; }
    float KnockBackForce() const { return m_KnockBackForce; }
    float TotalSpawnTime() const { return m_TotalSpawnTime; }
    float SpawnPower() const { return m_SpawnPower; }
    float SpawnDrag() const { return m_SpawnDrag; }
    float FrightenedDetection() const { return m_FrightenedDetection; }
    float FallPower() const { return m_FallPower; }
    float TangentPower() const { return m_TangentPower; }

    // Events, raised synchronously in subscription order.
    GameFramework::Event<int> OnLevelUpdate;  // the new level id
    GameFramework::Event<bool> OnUndoStatusChanged;
    GameFramework::Event<const std::vector<engine::Vec3>&> OnHint;  // the solution path
    GameFramework::Event<std::shared_ptr<engine::Sprite>> OnBackgroundChanged;
    GameFramework::Event<int> OnGameTimeUpdate;            // whole seconds left
    GameFramework::Event<int> OnSkinViewChanged;           // shop tab index
    GameFramework::Event<GameStatus> OnGameStatusChanged;  // only on a real change
    GameFramework::Event<float> OnLineLengthUpdate;

    // Status: setting an equal value does nothing; a new one is stored, then announced.
    GameStatus GetGameStatus() const { return m_GameStatus; }
    void SetGameStatus(GameStatus status);

    bool IsResume() const { return m_IsResume; }
    void SetIsResume(bool resume) { m_IsResume = resume; }
    bool IsPause() const { return m_IsPause; }
    bool IsUsingBooster() const { return m_IsUsingBooster; }
    // The persisted level id ("level_id").
    std::int32_t LevelId() const;
    void SetLevelId(std::int32_t id);
    // The current attempt's coin reward; needs a level load first.
    std::int32_t LevelCoin() const { return m_LevelRecord.coin; }
    const LevelRecord& CurrentLevelRecord() const { return m_LevelRecord; }
    // Seconds left, truncated toward zero.
    std::int32_t GameTime() const { return static_cast<std::int32_t>(m_GameTime); }
    std::int32_t LayoutCount() const { return m_LayoutCount; }
    // The current level's layout instance (null before the first load).
    engine::GameObject* LevelObject() const { return m_LevelObject.Get(); }

    // --- The level loop ---
    // Status Start, then the level load.
    void GameStart();
    // Status Restart, then the level load; unless `skipped`, counts and reports a replay.
    void Restart(bool skipped);
    // UnlockNextLevel, then Restart(true): the next level is loaded at once.
    void SkipLevel();
    // Level id + 1; past the layouts, draws the next layout without repeats; raises
    // OnLevelUpdate.
    void UnlockNextLevel();
    // Destroys a live level object (status Destroy first), empties the registries, stops the
    // hint, status Ready.
    void ClearGame();
    // The countdown step: ignored while paused; at 0 the win sequence starts (not awaited).
    void UpdateGameTime(float deltaTime);
    // Adds to the time left; raises nothing.
    void AddGameTime(std::int32_t seconds);
    // Goes on with the attack after the fail screen's more-time reward: the level's attackers are
    // cleared with smoke (they would touch the character again at once), its characters stand
    // idle where they are with the fright circle armed again, the status returns to Attack so the
    // countdown runs, and the time left is announced at once. Nothing of the level's start runs
    // again (no fall, no allocation); the nests pour their shares again for the extra time
    // (AttackerNest). Trace event "resume" {cleared, seconds}. Nothing without a level.
    void ResumeAttack();
    // From Attack only: status Fail, the mask, and a second later the fail state.
    void GameFail();
    void HideGame();
    void ShowGame();

    // --- Level services ---
    void RegisterNest(AttackerNest& nest);
    // Draws 5 to 7 attackers and gives each registered nest its share (at least one).
    void AllocateAttackerSpawn();
    void AddTarget(engine::GameObject& target);
    // The first occurrence; an absent target changes nothing.
    void RemoveTarget(engine::GameObject& target);
    void ClearTargets();
    // Whether a live target is registered.
    bool HasTarget() const;
    // The position of the nearest live target (the first registered on a tie). Ask HasTarget
    // first: with none, engine::ArgumentOutOfRangeException "index".
    engine::Vec3 GetTargetNearby(engine::Vec3 position) const;
    // The line drawer under the play root ("LineDrawer" of the component bundle).
    void GenerateLineDrawer();
    // The current level's length budget: its layout's own (LevelLayout) when it sets one, else
    // m_LineLengthMax.
    float LineLengthBudget() const;
    // Raises OnLineLengthUpdate; true once the length reaches LineLengthBudget.
    bool UpdateLineLength(float length);
    // Marks the booster in use and raises OnHint with the world positions of the level's "Line"
    // children, in order. engine::InvalidOperationException without a level or a "Line".
    void Hint();
    void StopHint() { m_IsUsingBooster = false; }
    // "effect/smoke" at `position`, with no parent.
    void GenerateDamageSmoke(engine::Vec3 position);
    // Shows the character view of the selected role under `parent` in pose `status`, building
    // it only when there is none or the selected role changed.
    void SetRescueObject(engine::GameObject& parent, RoleStatus status);
    // Raises OnBackgroundChanged with the selected background's sprite.
    void ChangeBackground();
    void ChangeSkinView(int index) { OnSkinViewChanged.Invoke(index); }
    // Stops the booster, counts the use, then takes back the newest undo step. Needs one:
    // engine::InvalidOperationException otherwise (after the booster stopped and the use counted).
    void Undo();
    // The device's short vibration when the player's switch allows it.
    void Vibrate();
    void UpdateLevel() {}

    // For tests and diagnostics.
    const std::vector<engine::Ref<AttackerNest>>& Nests() const { return m_Nests; }
    std::size_t TargetCount() const { return m_Targets.size(); }
    engine::GameObject* RoleView() const { return m_RoleView.Get(); }

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Start() override;

  private:
    // The tuning values left at zero: a manager made on first access has no scene values.
    void CheckTuning() const;
    void LoadLevel();
    // Tracks the attribution event that `token` names. Nothing calls it yet.
    void TrackEvent(const std::string& token);
    float LineLengthBudgetOf(const engine::GameObject* layout) const;
    // The win sequence: status Win, mask, a second, the coins, the win state, sound, analytics.
    async::Task<void> GameWin();
    async::Task<void> FailSequence();
    void RaiseGameTime();

    LevelRecord m_LevelRecord;
    engine::Ref<engine::GameObject> m_LevelObject;
    std::int32_t m_LayoutCount = 0;
    bool m_IsResume = false;
    bool m_IsPause = false;
    bool m_IsUsingBooster = false;
    std::stack<UndoStep> m_UndoSteps;
    float m_GameTime = 0.0f;
    int m_TracedSeconds = -1;  // the last "time" traced
    GameStatus m_GameStatus = GameStatus::Start;
    std::vector<engine::Ref<engine::GameObject>> m_Targets;
    engine::Ref<engine::GameObject> m_RoleView;
    engine::Ref<RoleCtrl> m_RoleViewCtrl;
    std::string m_RoleViewName;
    std::vector<engine::Ref<AttackerNest>> m_Nests;
};

}  // namespace MyGame
