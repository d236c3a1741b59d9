#pragma once
// A nest of attackers in a level layout. It registers with the game manager when it comes to
// life; when the line is finished the manager tells it how many attackers it releases
// (SetSpawnCount), and from the moment the status becomes Attack it releases them one at a time,
// at random gaps that together last the manager's m_TotalSpawnTime, each pushed out downwards
// with a random sideways spread. While attacking it plays the looping sound "Tooth".
//
// The sound switch is read when the attack begins and when the nest is enabled during an attack;
// switching sound on or off later changes nothing until then.
//
// When the attack goes on after the fail screen's more-time reward (the status becomes Attack a
// second time), the nest keeps its share of attackers on the field for the extra time: it
// releases its share again over m_TotalSpawnTime, and whenever the obstacles have destroyed some
// of its attackers it releases as many again, for as long as the status stays Attack.
//
// Trace events: "spawn" {nest, count} when the attack begins, with what: "resume" when it goes
// on and "refill" for a release that replaces destroyed attackers; "attacker" {what: "spawned",
// nest, index} at each release.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/game_status.h"

#include <vector>

namespace MyGame {

class AttackerNest : public engine::ScriptBehaviour {
  public:
    // The entity released from nests.
    static constexpr const char* kAttackerEntity = "Tooth";
    static constexpr const char* kSoundName = "Tooth";

    // The number of attackers to release in this level (at least 1; from the allocation).
    void SetSpawnCount(int count) { m_SpawnCount = count; }
    int SpawnCount() const { return m_SpawnCount; }
    int SpawnedCount() const { return m_SpawnedCount; }
    // Elapsed attack time at which the next attacker leaves.
    float NextSpawnTime() const { return m_NextSpawnTime; }
    const engine::AudioSource* Audio() const { return m_AudioSource.Get(); }

    void HandleGameStatusChanged(GameStatus status);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // The release times of `count` attackers over m_TotalSpawnTime from now.
    void MakeSchedule(int count);
    // The attack goes on after the more-time reward: the share again, the first attackers gone.
    void ResumeAttack();
    // Releases as many attackers as the obstacles destroyed, once the last release is done.
    void Refill();
    int LiveAttackers() const;
    void Release();
    void PlaySoundIfEnabled();
    void StopSound();
    int ScheduledCount() const { return static_cast<int>(m_SpawnWeights.size()); }

    engine::Ref<engine::Transform> m_Transform;
    int m_SpawnCount = 0;
    int m_SpawnedCount = 0;  // released in the current schedule
    bool m_AttackBegun = false;
    bool m_Resumed = false;  // the attack went on after the more-time reward
    std::vector<float> m_SpawnWeights;
    float m_NextSpawnTime = 0.0f;
    float m_SpawnTimer = 0.0f;
    int m_WeightSum = 0;
    engine::Ref<engine::AudioSource> m_AudioSource;
    int m_Subscription = 0;
};

}  // namespace MyGame
