#pragma once
// A button's press feedback. Idle, the button pulses (m_IdleCurve over m_IdleScaleTime, toward
// scale 1.1, looping) while its object is enabled; with no pulse time (0, the default) it rests at
// scale 1. A press shrinks it to m_MinScale and wobbles there; a release springs it back to 1,
// wobbles, then restarts the pulse from its beginning. With the defaults a press and a release
// each take 0.1 + 12 * 0.05 = 0.7 s.
//
// A screen that hides does not disable its objects, so a click that hides its own screen leaves
// the release running unseen; the screen calls ReturnToRest when it shows again.

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "tween/curve.h"
#include "tween/tween.h"

namespace GameFramework {

class ButtonClickAnim : public engine::ScriptBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    float m_MinScale = 0.8f;
    float m_ShrinkTime = 0.1f;      // seconds: first step of a press and of a release
    float m_ShakeStrength = 0.02f;  // first wobble; later ones half and a quarter of it
    float m_ShakeTime = 0.05f;      // seconds: unit of a wobble step
    float m_IdleScaleTime = 0.0f;   // seconds: one idle pulse
    tween::Curve m_IdleCurve;       // ease of the pulse; ending at 0 pulses out and back

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Ends a press or release where it stands: scale 1, the pulse from its beginning.
    void ReturnToRest();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlayPressAnim();
    void PlayReleaseAnim();
    void RestartIdle();
    // Ten scale steps: to `rest` in m_ShrinkTime, then three wobbles around it of full, half and
    // quarter strength, each first to the side `sign` gives (t, 2t, t).
    tween::Sequence WobbleTo(float rest, float sign);

    tween::Sequence m_IdleSequence;
    tween::Sequence m_ClickSequence;
};

}  // namespace GameFramework
