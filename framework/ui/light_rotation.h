#pragma once
// A decorative light that turns about its own z axis at m_RotateSpeed * m_Direction degrees per
// second of game time, with an optional halo whose scale keeps swelling to 1.2, shrinking to 0.8
// and settling at 1 (a 4 s loop).

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace GameFramework {

class LightRotation : public engine::ScriptBehaviour {
  public:
    std::int32_t m_Direction = 1;  // 1 or -1; 0 stops it
    float m_RotateSpeed = 0.0f;    // degrees per second
    engine::Ref<engine::GameObject> m_Halo;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace GameFramework
