#pragma once
// Easing functions: map the elapsed fraction of a tween (0..1) to the fraction of the way from
// its start value to its end value. Out-back overshoots past 1 before settling.

namespace tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    OutBack,
};

// The ease a tween gets when none is set: OutQuad (fast start, gentle stop), the usual default of
// tweening libraries. Sequences run their timeline linearly.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far out-back swings past the end value (the classic 1.70158 gives a 10% overshoot).
inline constexpr float kDefaultOvershoot = 1.70158f;

// `t` outside 0..1 is clamped. Every ease gives exactly 0 at 0 and exactly 1 at 1.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace tween
