#pragma once
// A nest of attackers in a level layout. It registers with the game manager when it comes to
// life and is told, when the line is finished, how many attackers it releases.

#include "engine/core/component.h"

namespace MyGame {

class AttackerNest : public engine::MonoBehaviour {
  public:
    void SetSpawnCount(int count) { m_SpawnCount = count; }
    int SpawnCount() const { return m_SpawnCount; }

  protected:
    void Awake() override;

  private:
    int m_SpawnCount = 0;
};

}  // namespace MyGame
