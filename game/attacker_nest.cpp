/*
 * Releases attackers from a nest on a randomly spaced timetable, driven by the game status. Awake
 * registers the nest and subscribes to status changes; the first Attack builds a schedule from the
 * count set beforehand, and Update runs the timer and calls Release when the next time is reached.
 * A later Attack restarts the whole share and turns on refilling. Releases are tracked by the
 * weights, their sum, the timer and m_SpawnedCount, which MakeSchedule and its callers must reset
 * together.
 */
#include "game/attacker_nest.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "framework/sound_manager.h"
#include "framework/user_settings.h"
#include "game/attacker_tooth.h"
#include "game/game_manager.h"
#include "game/resources_manager.h"

#include <fmt/format.h>

namespace MyGame {

// The audio source is created here rather than expected on the object, and only prepared: playing
// waits for the status or for OnEnable. The subscription number is kept because the Destroy status
// needs it to unsubscribe.
void AttackerNest::Awake() {
    m_Transform = &transform();
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.clip = GameFramework::SoundManager::Instance().GetAudioClip(kSoundName);
    source.loop = true;
    m_AudioSource = &source;
    GameManager& manager = GameManager::Instance();
    manager.RegisterNest(*this);
    m_Subscription = manager.OnGameStatusChanged.Add(
        *this, [this](GameStatus status) { HandleGameStatusChanged(status); });
}

// A nest enabled in the middle of an attack gets no new status event, so the current status is
// asked for here.
void AttackerNest::OnEnable() {
    if (GameManager::Instance().GetGameStatus() == GameStatus::Attack) {
        PlaySoundIfEnabled();
    }
}

void AttackerNest::OnDisable() {
    StopSound();
}

void AttackerNest::HandleGameStatusChanged(GameStatus status) {
    switch (status) {
        case GameStatus::Destroy:
            GameManager::Instance().OnGameStatusChanged.Remove(m_Subscription);
            StopSound();
            break;
        case GameStatus::Attack:
            // m_AttackBegun is never cleared, so every Attack status after the first counts as a
            // continuation.
            if (m_AttackBegun) {
                ResumeAttack();
            } else {
                m_AttackBegun = true;
                MakeSchedule(m_SpawnCount);
                if (!m_SpawnWeights.empty()) {
                    engine::Trace::Emit("spawn",
                                        {{"nest", gameObject().name()}, {"count", m_SpawnCount}});
                }
            }
            PlaySoundIfEnabled();
            break;
        default:
            StopSound();
            break;
    }
}

// Gives each attacker a random weight and turns the weights into gaps that add up to the total
// spawn time. With weights 2, 3, 5 and a total of 5 seconds, the gaps are 1, 1.5 and 2.5, so the
// releases fall at 1, 2.5 and 5 seconds. Only the first time is set here; Release adds the later
// gaps. m_SpawnedCount is left alone, so a caller starting over must zero it.
void AttackerNest::MakeSchedule(int count) {
    if (count < 1) {
        // The allocation gives every registered nest at least one attacker before the attack.
        engine::Log::Error(fmt::format(
            "AttackerNest '{}': the attack began with a spawn count of {}; it releases nothing.",
            gameObject().name(), count));
        // An empty schedule keeps Update idle, and returning here avoids reading m_SpawnWeights[0]
        // and dividing by a zero sum.
        m_SpawnWeights.clear();
        m_WeightSum = 0;
        return;
    }
    m_SpawnWeights.assign(static_cast<std::size_t>(count), 0.0f);
    m_WeightSum = 0;
    for (float& weight : m_SpawnWeights) {
        int w = engine::Random::Range(1, 10);
        weight = static_cast<float>(w);
        m_WeightSum += w;
    }
    float total = GameManager::Instance().TotalSpawnTime();
    m_NextSpawnTime = m_SpawnWeights[0] / static_cast<float>(m_WeightSum) * total;
    m_SpawnTimer = 0.0f;
}

void AttackerNest::ResumeAttack() {
    // A nest that had nothing to release at the start has nothing to release now.
    if (m_SpawnCount < 1) {
        return;
    }
    m_Resumed = true;
    // The game manager has cleared the attackers on the field: the whole share again.
    m_SpawnedCount = 0;
    MakeSchedule(m_SpawnCount);
    engine::Trace::Emit(
        "spawn", {{"nest", gameObject().name()}, {"count", m_SpawnCount}, {"what", "resume"}});
}

// Schedules only the shortfall: with a share of 5 and 3 attackers alive, 2 are released, again
// spread over the full total spawn time. When nothing is missing, the finished schedule stays and
// Update asks again next frame.
void AttackerNest::Refill() {
    const int missing = m_SpawnCount - LiveAttackers();
    if (missing < 1) {
        return;
    }
    m_SpawnedCount = 0;
    MakeSchedule(missing);
    engine::Trace::Emit("spawn",
                        {{"nest", gameObject().name()}, {"count", missing}, {"what", "refill"}});
}

// Works because Release makes each attacker a direct child of the nest; one moved to another
// parent would count as lost and be replaced. Children without the attacker component are ignored.
int AttackerNest::LiveAttackers() const {
    int live = 0;
    for (engine::Transform* child : transform().children()) {
        live += child->gameObject().GetComponent<AttackerTooth>() != nullptr ? 1 : 0;
    }
    return live;
}

void AttackerNest::Update() {
    // Waits for the current schedule to run out, so attackers lost during a release are made up in
    // the next one.
    if (m_Resumed && m_SpawnedCount >= ScheduledCount() &&
        GameManager::Instance().GetGameStatus() == GameStatus::Attack) {
        Refill();
    }
    // Also idle while it has a count but no schedule yet (the attack has not begun here).
    if (m_SpawnedCount >= m_SpawnCount || m_SpawnedCount >= ScheduledCount()) {
        return;
    }
    // The timer runs on across releases and is compared with a cumulative time, so a late frame
    // does not shift the later releases. At most one attacker leaves per frame; after a long frame
    // the overdue ones follow in the next frames.
    m_SpawnTimer += engine::Time::deltaTime();
    if (m_SpawnTimer < m_NextSpawnTime) {
        return;
    }
    Release();
}

void AttackerNest::Release() {
    GameManager& manager = GameManager::Instance();
    AttackerTooth* prefab = ResourcesManager::Instance().GetEntity<AttackerTooth>(kAttackerEntity);
    if (prefab == nullptr) {
        throw engine::NullReferenceException(
            fmt::format("The entity '{}' has no AttackerTooth component.", kAttackerEntity));
    }
    engine::GameObject& copy =
        engine::Instantiate(prefab->gameObject(), transform().position(), 0.0f, &transform());
    float r = engine::Random::Range(-1.0f, 1.0f);
    // The downward part is fixed at -1 before normalizing, so the direction stays within 45
    // degrees of straight down and the vector is never zero.
    engine::Vec2 direction = engine::Vec2{r, -1.0f}.Normalized();
    if (auto* tooth = copy.GetComponent<AttackerTooth>()) {
        tooth->AddForce(direction * manager.SpawnPower(), manager.SpawnDrag());
    }
    engine::Trace::Emit(
        "attacker",
        {{"what", "spawned"}, {"nest", gameObject().name()}, {"index", m_SpawnedCount}});
    m_SpawnedCount += 1;
    // After the last release there is no further weight to read, so the index is checked against
    // the schedule first.
    if (m_SpawnedCount < m_SpawnCount && m_SpawnedCount < ScheduledCount()) {
        m_NextSpawnTime += m_SpawnWeights[static_cast<std::size_t>(m_SpawnedCount)] /
                           static_cast<float>(m_WeightSum) * manager.TotalSpawnTime();
    }
}

void AttackerNest::PlaySoundIfEnabled() {
    if (GameFramework::UserSettings::AudioEnabled().Value()) {
        if (engine::AudioSource* source = m_AudioSource.Get()) {
            source->Play();
        }
    }
}

void AttackerNest::StopSound() {
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        source->Stop();
    }
}

}  // namespace MyGame
