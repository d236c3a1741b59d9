#pragma once
// Destroys its own object m_Lifetime seconds (scaled time) after creation: one-shot effects such
// as the damage smoke remove themselves.

#include "engine/core/component.h"

namespace MyGame {

class EffectLifetime : public engine::ScriptBehaviour {
  public:
    float m_Lifetime = 1.0f;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Update() override;

  private:
    float m_Age = 0.0f;
};

}  // namespace MyGame
