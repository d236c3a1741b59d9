#include "tween_fixture.h"

namespace tween_test {
namespace {

using engine::Vec3;

// The toast: rise in at 0 s, sink out at 1.8 s, both parts placed at fixed times.
TEST_F(TweenTest, PartsInsertedAtFixedTimesRunThereAndTheSequenceCompletesAfterTheLast) {
    Group& group = engine::GameObject::Create("toast").AddComponent<Group>();
    engine::Transform& panel = NewTransform("panel");
    group.SetAlpha(0.0f);
    panel.SetLocalPosition({0, -50, 0});
    bool done = false;
    tween::Sequence toast = tween::NewSequence()
                                .Insert(0.0f, tween::Fade(group, 1.0f, 0.3f))
                                .Insert(0.0f, tween::MoveLocal(panel, {0, 0, 0}, 0.3f))
                                .Insert(1.8f, tween::Fade(group, 0.0f, 0.3f))
                                .Insert(1.8f, tween::MoveLocal(panel, {0, -50, 0}, 0.3f))
                                .OnComplete([&] { done = true; });
    Run(3);  // 0.15 s: rising
    EXPECT_GT(group.alpha(), 0.0f);
    EXPECT_LT(panel.localPosition().y, 0.0f);
    Run(3);  // 0.3 s: shown
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_EQ(panel.localPosition(), Vec3(0, 0, 0));
    Run(30);  // 1.8 s: the sink starts from where the rise ended
    EXPECT_NEAR(group.alpha(), 1.0f, 1e-5f);
    EXPECT_FALSE(done);
    Run(3);
    EXPECT_LT(group.alpha(), 1.0f);
    Run(3);  // 2.1 s
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(panel.localPosition(), Vec3(0, -50, 0));
    EXPECT_TRUE(done);
    EXPECT_FALSE(toast.IsActive());
}

// The button press: ten appended steps, each starting where the one before ended.
TEST_F(TweenTest, AppendedStepsChainFromEachOthersEndValues) {
    engine::Transform& button = NewTransform("button");
    const float m = 0.8f;
    const float s = 0.02f;
    const float targets[] = {m, m + s, m - s, m, m + s / 2, m - s / 2, m, m + s / 4, m - s / 4, m};
    const int frames[] = {2, 1, 2, 1, 1, 2, 1, 1, 2, 1};  // 0.1 s, then t or 2t of 0.05 s
    tween::Sequence press = tween::NewSequence();
    for (std::size_t i = 0; i < 10; ++i) {
        press.Append(tween::Scale(button, targets[i],
                                  i == 0 ? 0.1f : 0.05f * static_cast<float>(frames[i])));
    }
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        Run(frames[i]);
        EXPECT_NEAR(button.localScale().x, targets[i], 1e-6f);
    }
    EXPECT_FALSE(press.IsActive());
}

TEST_F(TweenTest, JoinIntervalAndCallbacksKeepTheirPlaceOnTheTimeline) {
    std::vector<std::string> events;
    float a = 0.0f;
    float b = 0.0f;
    auto tweenOf = [](float& v, float end, float d) {
        return tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, d)
            .SetEase(tween::Ease::Linear);
    };
    tween::NewSequence()
        .Append(tweenOf(a, 1.0f, 0.5f))
        .Join(tweenOf(b, 1.0f, 1.0f))  // with a, from 0
        .AppendInterval(0.5f)          // the timeline ends at 1.5 s
        .AppendCallback([&] { events.push_back("end " + std::to_string(a + b)); });
    Run(10);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Run(19);
    ASSERT_EQ(events.size(), 0u);  // 1.45 s
    Run(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "end 2.000000");
}

// The breathing image: out and back forever, each loop from the values at its start.
TEST_F(TweenTest, EndlessSequenceRestartsEveryPartFromTheFirstPartsStartValues) {
    engine::Transform& image = NewTransform("image");
    tween::Sequence breathe = tween::NewSequence()
                                  .Append(tween::Scale(image, 1.1f, 0.8f))
                                  .Append(tween::Scale(image, 1.0f, 0.8f))
                                  .SetLoops(-1);
    Run(16);  // 0.8 s
    EXPECT_FLOAT_EQ(image.localScale().x, 1.1f);
    Run(16);  // 1.6 s: loop over, back at the start
    EXPECT_FLOAT_EQ(image.localScale().x, 1.0f);
    Run(8);
    EXPECT_GT(image.localScale().x, 1.0f);
    Run(8);  // 2.4 s
    EXPECT_FLOAT_EQ(image.localScale().x, 1.1f);
    EXPECT_TRUE(breathe.IsActive());
}

// The hint finger: path legs of one second each, then a jump back to the first point.
TEST_F(TweenTest, EndlessPathJumpsBackToItsFirstPoint) {
    engine::Transform& finger = NewTransform("finger");
    finger.SetPosition({0, 0, 0});
    tween::Sequence path = tween::NewSequence();
    path.SetLoops(-1);
    path.Append(tween::Move(finger, {1, 0, 0}, 1.0f)).Append(tween::Move(finger, {1, 1, 0}, 1.0f));
    Run(20);
    ExpectNear(finger.position(), {1, 0, 0});
    Run(19);
    ExpectNear(finger.position(), {1, 1, 0}, 0.01f);
    Run(1);  // 2.0 s: end of the path, back at the start
    ExpectNear(finger.position(), {0, 0, 0});
    Run(20);
    ExpectNear(finger.position(), {1, 0, 0});
}

TEST_F(TweenTest, PartsLoopInsideTheirSequence) {
    float v = 0.0f;
    int partDone = 0;
    tween::NewSequence().Append(
        tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
            .SetLoops(2)
            .OnComplete([&] { ++partDone; }));
    Run(9);
    EXPECT_GT(v, 0.95f);
    EXPECT_EQ(partDone, 0);
    Run(2);
    EXPECT_LT(v, 0.5f);  // second loop, from the start again
    Run(9);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(partDone, 1);
}

TEST_F(TweenTest, SequencesRefuseWhatTheyCannotHonour) {
    engine::Transform& t = NewTransform();
    tween::Tween running = tween::Scale(t, 2.0f, 1.0f);
    Run(1);
    tween::Sequence seq = tween::NewSequence();
    EXPECT_THROW(seq.Append(running), engine::InvalidOperationException);  // already advanced
    tween::Tween part = tween::Scale(t, 3.0f, 1.0f);
    seq.Append(part);
    EXPECT_THROW(tween::NewSequence().Append(part), engine::InvalidOperationException);
    EXPECT_THROW(part.Kill(), engine::InvalidOperationException);
    EXPECT_THROW(part.SetLoops(2), engine::InvalidOperationException);
    EXPECT_THROW(seq.SetEase(tween::Ease::OutBack), engine::InvalidOperationException);
    EXPECT_THROW(seq.Append(seq), engine::InvalidOperationException);
    running.Kill();
    EXPECT_THROW(seq.Append(running), engine::ArgumentException);
    Run(1);
    EXPECT_THROW(seq.Append(tween::Scale(t, 1.0f, 1.0f)), engine::InvalidOperationException);
}

}  // namespace
}  // namespace tween_test
