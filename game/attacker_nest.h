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
// Trace events: "spawn" {nest, count} when the attack begins; "attacker" {what: "spawned", nest,
// index} at each release.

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
    void MakeSchedule();
    void Release();
    void PlaySoundIfEnabled();
    void StopSound();
    int ScheduledCount() const { return static_cast<int>(m_SpawnWeights.size()); }

    engine::Ref<engine::Transform> m_Transform;
    int m_SpawnCount = 0;
    int m_SpawnedCount = 0;  // never reset: a nest that has released all releases no more
    std::vector<float> m_SpawnWeights;
    float m_NextSpawnTime = 0.0f;
    float m_SpawnTimer = 0.0f;
    int m_WeightSum = 0;
    engine::Ref<engine::AudioSource> m_AudioSource;
    int m_Subscription = 0;
};

}  // namespace MyGame
