/*
 * Pins the easing functions and the key curves to known values. Eases are checked at both ends, at
 * the middle and outside 0 to 1; curves are checked at their keys, between them and, for linear
 * keys, outside their range. It is plain calculation, with no engine or frames involved.
 */
#include "tween/ease.h"
#include "tween/curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tween {
namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHasItsShape) {
    // At 0.5 InExpo gives 2^-5 = 0.03125, and OutBack gives 1 - 0.3377 + 0.4254, about 1.088,
    // which is already past its end value.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},
        {Ease::InSine, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f},
        {Ease::InExpo, 0.03125f},
        {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},
        {Ease::OutBack, 1.0f + 2.70158f * -0.125f + 1.70158f * 0.25f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly: a bare 2^(10(t - 1)) would leave InExpo at about 0.001
        // for t = 0.
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
        // Input outside 0 to 1 is clamped, not extrapolated.
        EXPECT_EQ(EaseValue(c.ease, -3.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 7.0f), 1.0f);
    }
}

TEST(EaseTest, DefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(EaseTest, OutBackOvershootsByAboutTenPercentAndMoreWithALargerOvershoot) {
    float peak = 0.0f;
    float bigger = 0.0f;
    // The peak lies between the ends, so it is searched for in steps of 0.001.
    for (int i = 0; i <= 1000; ++i) {
        float t = static_cast<float>(i) / 1000.0f;
        peak = std::max(peak, EaseValue(Ease::OutBack, t));
        bigger = std::max(bigger, EaseValue(Ease::OutBack, t, 3.0f));
    }
    EXPECT_NEAR(peak, 1.1f, 0.005f);
    EXPECT_GT(bigger, peak);
}

TEST(CurveTest, LinearKeysInterpolateAndHoldOutsideTheirRange) {
    Curve curve({{1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}});  // given out of order
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.0f);
}

TEST(CurveTest, SmoothKeysPassThroughEveryKeyWithARoundedPeak) {
    // Linear keys would give 0.45 / 0.5 = 0.9 just before the peak, which is the bound used below.
    Curve curve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}, Curve::Interpolation::Smooth);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.0f);
    // Flat at the peak: just beside it the value is above the linear one and symmetric.
    EXPECT_GT(curve.Evaluate(0.45f), 0.9f);
    EXPECT_NEAR(curve.Evaluate(0.45f), curve.Evaluate(0.55f), 1e-5f);
    EXPECT_LE(curve.Evaluate(0.45f), 1.0f);
}

TEST(CurveTest, AnEmptyCurveIsTheIdentity) {
    Curve curve(std::vector<Curve::Key>{});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 0.3f);
}

}  // namespace
}  // namespace tween
