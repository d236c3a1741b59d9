/*
 * Computes each ease directly from its formula, with no state between calls. EaseValue clamps the
 * fraction and settles the end at 1 before choosing a formula, so the formulas see only values
 * from 0 up to just below 1. The exponential eases go on to Expo, which handles the start
 * separately.
 */
#include "tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;
constexpr float kPi = std::numbers::pi_v<float>;

float Cube(float x) {
    return x * x * x;
}

// The power never reaches 0: at t = 0 the InExpo formula would give 2^-10, about 0.001, so the
// start is returned explicitly. OutExpo needs no such case, since 1 - 2^0 is already 0.
float Expo(Ease ease, float t) {
    switch (ease) {
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        default:
            if (t <= 0.0f || t >= 1.0f) {
                return t <= 0.0f ? 0.0f : 1.0f;
            }
            // The halves meet at t = 0.5, where both give 0.5.
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
    }
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t >= 1.0f) {
        return 1.0f;  // exact end for every curve, whatever the float rounding on the way
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) * 0.5f;
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1.0f - Cube(1.0f - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * Cube(t) : 1.0f - Cube(2.0f - 2.0f * t) * 0.5f;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1.0f - std::cos(kPi * t)) * 0.5f;
        case Ease::InExpo:
        case Ease::OutExpo:
        case Ease::InOutExpo:
            return Expo(ease, t);
        case Ease::OutBack: {
            float u = t - 1.0f;
            // u runs from -1 to 0, and at -1 the terms cancel to 0. With the default overshoot, t
            // = 0.5 gives 1 - 0.338 + 0.425, about 1.088, already past the end value.
            return 1.0f + (overshoot + 1.0f) * Cube(u) + overshoot * u * u;
        }
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace tween
