/*
 * Drives a button's scale with two tween sequences: a looping idle pulse, built once in Awake, and
 * a click sequence, built anew for each press or release. A press pauses the pulse and replaces
 * any click sequence still running. A release replaces the press in the same way, and its
 * completion restarts the pulse.
 */
#include "framework/ui/button_click_anim.h"

#include "engine/core/game_object.h"

#include "tween/shortcuts.h"

namespace GameFramework {
namespace {

constexpr float kIdlePeak = 1.1f;

}  // namespace

void ButtonClickAnim::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_MinScale", m_MinScale);
    engine::Field(visitor, "m_ShrinkTime", m_ShrinkTime);
    engine::Field(visitor, "m_ShakeStrength", m_ShakeStrength);
    engine::Field(visitor, "m_ShakeTime", m_ShakeTime);
    engine::Field(visitor, "m_IdleScaleTime", m_IdleScaleTime);
    engine::Field(visitor, "m_IdleCurve", m_IdleCurve);
}

void ButtonClickAnim::Awake() {
    if (m_IdleScaleTime <= 0.0f) {
        return;  // no pulse: an instant one would leave the button at the pulse's peak for good
    }
    m_IdleSequence =
        tween::NewSequence()
            .Append(tween::Scale(transform(), kIdlePeak, m_IdleScaleTime).SetEase(m_IdleCurve))
            .SetLoops(-1);
    m_IdleSequence.Pause();
}

void ButtonClickAnim::OnEnable() {
    // Also reached when Awake built no pulse, so m_IdleSequence may be a default, empty handle
    // here.
    m_IdleSequence.Play();
}

void ButtonClickAnim::OnDisable() {
    m_IdleSequence.Pause();
}

void ButtonClickAnim::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    PlayPressAnim();
}

void ButtonClickAnim::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    PlayReleaseAnim();
}

void ButtonClickAnim::PlayPressAnim() {
    m_IdleSequence.Pause();
    // A press can land while the last release still plays, and two sequences would then set the
    // same scale.
    m_ClickSequence.Kill();
    // Rests at the pressed size until released.
    m_ClickSequence = WobbleTo(m_MinScale, 1.0f);
}

void ButtonClickAnim::PlayReleaseAnim() {
    m_ClickSequence.Kill();
    m_ClickSequence = WobbleTo(1.0f, -1.0f).OnComplete([this] { RestartIdle(); });
}

void ButtonClickAnim::ReturnToRest() {
    m_ClickSequence.Kill();
    m_ClickSequence = {};
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    RestartIdle();
    // RestartIdle has just set the pulse playing, which a disabled object should not have.
    if (!isActiveAndEnabled()) {
        m_IdleSequence.Pause();  // OnEnable plays it
    }
}

void ButtonClickAnim::RestartIdle() {
    m_IdleSequence.Restart();
    m_IdleSequence.Play();
}

tween::Sequence ButtonClickAnim::WobbleTo(float rest, float sign) {
    const float s = m_ShakeStrength * sign;
    const float t = m_ShakeTime;
    tween::Sequence sequence = tween::NewSequence();
    sequence.Append(tween::Scale(transform(), rest, m_ShrinkTime));
    // With rest 0.8 and s = 0.02 the scale goes 0.82, 0.78, 0.8, then 0.81, 0.79, 0.8, then 0.805,
    // 0.795, 0.8. The middle step of each wobble covers twice the distance, so it gets 2t.
    for (float strength : {s, s / 2.0f, s / 4.0f}) {
        sequence.Append(tween::Scale(transform(), rest + strength, t))
            .Append(tween::Scale(transform(), rest - strength, 2.0f * t))
            .Append(tween::Scale(transform(), rest, t));
    }
    return sequence;
}

}  // namespace GameFramework
