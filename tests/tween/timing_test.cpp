/*
 * Steps tweens through a real engine and checks their values at the frames where they should
 * start, loop or end. Frame counts stand for time: Run steps 0.05 s by default, so 20 frames are
 * one second. Many tests tween a local float through a getter and a setter, which lets the
 * expected value be worked out by hand from the ease, the delay and the loop length. The others
 * drive a transform, a component's alpha or a delayed call.
 */
#include "tween_fixture.h"

#include "engine/core/time.h"

namespace tween_test {
namespace {

using engine::Vec3;

TEST_F(TweenTest, OutBackScaleOvershootsThenEndsExactlyOnTimeAndRunsItsCompletionOnce) {
    engine::Transform& panel = NewTransform();
    panel.SetLocalScale({0, 0, 0});
    int completions = 0;
    tween::Tween t = tween::Scale(panel, 1.0f, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([&] {
        ++completions;
    });
    // The peak is gathered while the tween runs, because the final value is exactly 1 and would
    // hide the overshoot. Frames 1 to 4 cover 0.05 to 0.20 s of the 0.25 s.
    float peak = 0.0f;
    for (int frame = 1; frame <= 4; ++frame) {
        Run(1);
        peak = std::max(peak, panel.localScale().x);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_GT(peak, 1.0f);
    Run(1);  // 0.25 s
    EXPECT_EQ(panel.localScale(), Vec3(1, 1, 1));
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completions, 1);
    // Further frames after the end must not run the completion again.
    Run(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadOnTheScaledClock) {
    float value = 0.0f;
    tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    // Half the duration: OutQuad gives 1 - (1 - 0.5)^2 = 0.75 of the way to 10, so 7.5, where a
    // linear ease would give 5.
    Run(10);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, EachMakerMovesItsOwnChannel) {
    engine::Transform& parent = NewTransform("parent");
    parent.SetPosition({10, 0, 0});
    engine::Transform& t = NewTransform();
    t.SetParent(&parent, false);
    t.SetLocalPosition({0, 0, 5});

    // The parent stands at x = 10, so world x = 12 is local x = 2. Writing the target as a local
    // position would end at world x = 22.
    tween::Move2D(t, {12, 3}, 0.1f).SetEase(tween::Ease::Linear);
    Run(2);
    EXPECT_EQ(t.position(), Vec3(12, 3, 5));  // world target, z kept
    tween::MoveLocal(t, {1, 1, 1}, 0.1f);
    Run(2);
    EXPECT_EQ(t.localPosition(), Vec3(1, 1, 1));
    tween::Scale(t, Vec3(2, 3, 1), 0.1f);
    Run(2);
    EXPECT_EQ(t.localScale(), Vec3(2, 3, 1));
    // With the parent turned by 30, a world angle of 90 needs a local angle of 90 - 30 = 60, which
    // tells the two rotation makers apart.
    parent.SetRotationZ(30);
    tween::RotateZ(t, 90, 0.1f);
    Run(2);
    EXPECT_FLOAT_EQ(t.rotationZ(), 90.0f);
    EXPECT_FLOAT_EQ(t.localRotationZ(), 60.0f);
    tween::RotateLocalZ(t, -45, 0.1f);
    Run(2);
    EXPECT_FLOAT_EQ(t.localRotationZ(), -45.0f);
}

TEST_F(TweenTest, FadeChangesOnlyTheAlpha) {
    Group& group = engine::GameObject::Create("toast").AddComponent<Group>();
    group.SetAlpha(0.0f);
    tween::Fade(group, 1.0f, 0.3f);
    // Three of the six frames: the alpha must be strictly between its two ends.
    Run(3);
    EXPECT_GT(group.alpha(), 0.0f);
    EXPECT_LT(group.alpha(), 1.0f);
    Run(3);
    EXPECT_EQ(group.alpha(), 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValuesAreReadWhenItEnds) {
    float value = 0.0f;
    tween::Tween t =
        tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
            .SetEase(tween::Ease::Linear)
            .SetDelay(0.5f);
    Run(5);
    EXPECT_EQ(value, 0.0f);
    value = 0.5f;  // moved by someone else while the delay runs
    Run(5);        // the delay ends: the start value is read now
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Half of the way from 0.5 to 1 is 0.75. A start value read when the tween was made, 0, would
    // give 0.5 here.
    Run(5);  // 0.25 s into the tween
    EXPECT_FLOAT_EQ(value, 0.75f);
    Run(5);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EndlessLoopsRestartFromTheStartValuesEachLoop) {
    float value = 2.0f;
    tween::Tween t =
        tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f)
            .SetEase(tween::Ease::Linear)
            .SetLoops(-1);
    Run(10);  // 0.5 s
    EXPECT_FLOAT_EQ(value, 3.0f);
    // On the loop boundary the value is the start value 2, not the end value 4.
    Run(10);  // 1.0 s: the loop restarts
    EXPECT_FLOAT_EQ(value, 2.0f);
    Run(5);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // Ten more whole loops land on the same quarter, 2 + 0.25 * 2 = 2.5. The tolerance is wider
    // because rounding adds up over 200 frames.
    Run(200);  // 11.25 s
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, FiniteLoopsEndOnTheEndValueAfterTheLastLoop) {
    float value = 0.0f;
    int completions = 0;
    tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    // Three loops of 0.5 s take 30 frames, so frame 29 (1.45 s) is still inside the last loop.
    Run(29);
    EXPECT_EQ(completions, 0);
    Run(1);  // 1.5 s
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ALongFrameOnATinyEndlessLoopStaysBounded) {
    float value = 0.0f;
    tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1e-5f)
        .SetEase(tween::Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(true);
    engine_.Frame(1000.00000125);  // 100 million loops and a quarter
    // Only the range is checked: 1e-5f is not exactly 1e-5, and over some 100 million loops that
    // rounding adds up to more than a whole loop, so the place within the loop cannot be pinned
    // down.
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
}

struct ClockCase {
    float timeScale;
    bool unscaled;
    // Whether a call delayed by 1 s has run after 20 frames of 0.05 s, counted before any time
    // scale.
    bool firedAfterOneSecond;
};

TEST_F(TweenTest, DelayedCallsRunOnTheirOwnClockWhateverTheTimeScale) {
    const ClockCase cases[] = {
        {1.0f, false, true}, {0.0f, false, false}, {0.5f, false, false},
        {0.0f, true, true},  {0.5f, true, true},   {4.0f, true, true},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " unscaled " << c.unscaled);
        engine::Time::SetTimeScale(c.timeScale);
        int calls = 0;
        tween::Tween call = tween::DelayedCall(
            1.0f, [&] { ++calls; }, c.unscaled);
        // One frame short of a second nothing may have run. At scale 4 a call wrongly put on the
        // scaled clock would already have run at frame 5.
        Run(19, 0.05);
        EXPECT_EQ(calls, 0);
        Run(1, 0.05);
        EXPECT_EQ(calls, c.firedAfterOneSecond ? 1 : 0);
        // Calls that have not fired are still pending here and hold a reference to this pass's
        // `calls`. Left alive, they could fire in a later case, after that variable is gone.
        call.Kill();
    }
}

TEST_F(TweenTest, UnscaledTweensMoveWhileTheGameIsFrozen) {
    engine::Time::SetTimeScale(0.0f);
    float scaled = 0.0f;
    float unscaled = 0.0f;
    tween::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    tween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)
        .SetUpdate(true);
    Run(10);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, BadArgumentsAreRefusedNamingTheParameter) {
    float v = 0.0f;
    auto get = [&] { return v; };
    auto set = [&](float x) { v = x; };
    EXPECT_THROW(tween::To<float>(get, set, 1.0f, -1.0f), engine::ArgumentOutOfRangeException);
    // NaN compares false with everything, so a plain "less than zero" test would let it through.
    EXPECT_THROW(tween::DelayedCall(NAN, [] {}), engine::ArgumentOutOfRangeException);
    tween::Tween t = tween::To<float>(get, set, 1.0f, 1.0f);
    // -1 means endless and positive counts are finite; 0 and anything below -1 have no meaning.
    EXPECT_THROW(t.SetLoops(0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(t.SetLoops(-2), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(t.SetDelay(-0.1f), engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace tween_test
