/*
 * Checks how tweens end, pause and restart, and what their handles say afterwards. Tests create
 * tweens on transforms or plain floats, step the engine with Run, where one frame is 0.05 s, and
 * then read the value, the callbacks that ran and whether the handle is still active. They cover
 * kills, destroyed targets, callbacks that change or throw, and handles whose slot has been taken
 * by a newer tween.
 */
#include "tween_fixture.h"

namespace tween_test {
namespace {

using engine::Vec3;

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCompleting) {
    engine::Transform& t = NewTransform();
    bool completed = false;
    tween::Tween scale = tween::Scale(t, 2.0f, 1.0f).OnComplete([&] { completed = true; });
    // 0.25 s into a one second tween, so the kill lands well before the end value.
    Run(5);
    float reached = t.localScale().x;
    scale.Kill();
    Run(30);
    EXPECT_EQ(t.localScale().x, reached);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(scale.IsActive());
    scale.Kill();  // a dead handle does nothing
    scale.Play();
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndAndCompletes) {
    engine::Transform& t = NewTransform();
    std::vector<std::string> events;
    tween::Sequence seq = tween::NewSequence()
                              .Append(tween::Scale(t, 2.0f, 1.0f))
                              .AppendCallback([&] { events.push_back("callback"); })
                              .Append(tween::Scale(t, 3.0f, 1.0f))
                              .OnComplete([&] { events.push_back("complete"); });
    Run(2);
    // At 0.1 s the first part is still running. Killing with completion plays out the rest of the
    // timeline in order, so the callback between the parts runs before OnComplete, and the scale
    // ends at the last part's 3.
    seq.Kill(true);
    EXPECT_EQ(t.localScale().x, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, PausePlayAndRestart) {
    float v = 0.0f;
    tween::Tween t = tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                         .SetEase(tween::Ease::Linear)
                         .SetDelay(0.5f);
    Run(15);  // 0.25 s into the tween
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Run(20);
    EXPECT_FLOAT_EQ(v, 0.25f);
    t.Play();
    Run(5);
    EXPECT_FLOAT_EQ(v, 0.5f);
    // The start value is written back at once, without waiting for a frame. The next 10 frames use
    // up the 0.5 s delay, and 5 more bring the linear tween to 0.25.
    t.Restart();  // start value again, then the delay again
    EXPECT_EQ(v, 0.0f);
    Run(10);
    EXPECT_EQ(v, 0.0f);
    Run(5);
    EXPECT_FLOAT_EQ(v, 0.25f);
}

TEST_F(TweenTest, APausedTweenStartsFromTheValueItHasWhenFirstPlayed) {
    engine::Transform& t = NewTransform();
    tween::Tween idle = tween::Scale(t, 1.1f, 1.0f).SetLoops(-1);
    // Paused before its first frame, so the tween has not read a start value yet. A start read at
    // creation would miss the scale of 2 set below.
    idle.Pause();
    Run(10);
    t.SetLocalScale({2, 2, 2});
    idle.Play();
    // 20 frames are exactly one loop of 1 s, so the value has wrapped to the start, 2, and is not
    // at the end value of 1.1.
    Run(20);  // a loop later: back at the start value it read
    EXPECT_FLOAT_EQ(t.localScale().x, 2.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensWithoutAnyCallback) {
    engine::GameObject& go = engine::GameObject::Create("doomed");
    engine::Transform& other = NewTransform("other");
    int callbacks = 0;
    tween::Tween own = tween::Scale(go.transform(), 2.0f, 1.0f).OnComplete([&] { ++callbacks; });
    // A delayed call has no target of its own, so SetLink is what ties it to the object's life.
    tween::Tween linked = tween::DelayedCall(0.5f, [&] { ++callbacks; }).SetLink(go);
    // The first part moves an object that survives. The sequence must still end, because its
    // second part targets the doomed one.
    tween::Sequence seq = tween::NewSequence()
                              .Append(tween::Scale(other, 2.0f, 0.5f))
                              .Append(tween::Move(go.transform(), {5, 0, 0}, 0.5f))
                              .AppendCallback([&] { ++callbacks; })
                              .OnComplete([&] { ++callbacks; });
    Run(2);
    engine::Destroy(go);
    Run(1);  // the object goes at the end of this frame
    // 2 s more, long enough for each of these callbacks to have come due if its tween had lived
    // on.
    Run(40);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(seq.IsActive());  // bound to every part's target
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tween::TweenRunner::Current().activeCount(), 0u);
}

TEST_F(TweenTest, TargetDestroyedImmediatelyInsideACallbackStopsTheRestOfTheSequence) {
    engine::GameObject& go = engine::GameObject::Create("doomed");
    bool later = false;
    tween::NewSequence()
        .Append(tween::Scale(go.transform(), 2.0f, 0.1f))
        .AppendCallback([&] { engine::Engine::Current().DestroyImmediate(go); })
        .Append(tween::Scale(go.transform(), 3.0f, 0.1f))
        .AppendCallback([&] { later = true; });
    Run(10);
    EXPECT_FALSE(later);
    EXPECT_EQ(tween::TweenRunner::Current().activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensTheirOwnIncluded) {
    float v = 0.0f;
    auto get = [&] { return v; };
    auto set = [&](float x) { v = x; };
    tween::Tween made;
    tween::Tween other = tween::To<float>(get, set, 5.0f, 10.0f);
    int selfKilledCalls = 0;
    tween::Tween self;
    // Comes due in the second frame. It makes one tween and kills it before it has advanced, makes
    // another that must live, and ends a tween that is still running as well as its own.
    self = tween::DelayedCall(0.1f, [&] {
        tween::Tween brief = tween::To<float>(get, set, 1.0f, 1.0f);
        brief.Kill();
        made = tween::To<float>(get, set, 1.0f, 0.1f);
        other.Kill();
        self.Kill();  // its own tween, while it completes
        ++selfKilledCalls;
    });
    tween::Sequence seq = tween::NewSequence().AppendInterval(0.05f);
    // Both callbacks sit at 0.05 s, so a kill from the first must also hold back one due at the
    // same moment.
    seq.AppendCallback([&] { seq.Kill(); }).AppendCallback([&] {
        ADD_FAILURE() << "ran after kill";
    });
    Run(2);
    EXPECT_EQ(selfKilledCalls, 1);
    EXPECT_FALSE(other.IsActive());
    EXPECT_FALSE(seq.IsActive());
    ASSERT_TRUE(made.IsActive());  // starts with the next frame
    Run(2);
    // The new tween needs two frames for its 0.1 s. The exact 1 also shows that the killed tween,
    // which was heading for 5, no longer writes to v.
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(made.IsActive());
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOtherTweensGoOn) {
    float v = 0.0f;
    tween::DelayedCall(0.05f, [] { throw std::runtime_error("boom"); });
    tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f);
    // The exception comes in the first frame, and the other tween needs the second one to finish.
    Run(2);
    EXPECT_EQ(v, 1.0f);
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("boom"), std::string::npos);
}

TEST_F(TweenTest, ATweenWhoseSetterThrowsIsLoggedOnceAndEnded) {
    float v = 0.0f;
    tween::Tween bad = tween::To<float>(
        [] { return 0.0f; }, [](float) { throw std::runtime_error("no such image"); }, 1.0f, 1.0f);
    tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f);
    // Four frames would give up to four log entries if the failing tween were kept and tried
    // again.
    Run(4);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(v, 1.0f);
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("no such image"), std::string::npos);
}

TEST_F(TweenTest, HandlesReadDeadOnceTheirSlotIsReused) {
    engine::Transform& t = NewTransform();
    tween::Tween first = tween::Scale(t, 2.0f, 0.05f);
    // One frame finishes the 0.05 s tween and frees its slot for the next one.
    Run(1);
    tween::Tween second = tween::Scale(t, 3.0f, 1.0f);
    // The index alone does not identify a tween: both handles share it, yet the old one reads dead
    // and its Kill leaves the new tween running.
    EXPECT_EQ(first.id().index, second.id().index);
    EXPECT_FALSE(first.IsActive());
    first.Kill();
    EXPECT_TRUE(second.IsActive());
}

TEST(TweenEngineTest, AHandleFromAnEarlierEngineReadsDead) {
    tween::Tween old;
    {
        // The scope destroys this engine before the second one is made, while the handle outlives
        // it.
        engine::Engine first;
        old = tween::DelayedCall(10.0f, [] {});
        EXPECT_TRUE(old.IsActive());
    }
    engine::Engine second;
    tween::Tween fresh = tween::DelayedCall(10.0f, [] {});
    // The new engine hands out the same index again. If the rest of a handle's identity also
    // started afresh with each engine, the old handle would match this tween and read as active.
    EXPECT_EQ(fresh.id().index, old.id().index);
    EXPECT_FALSE(old.IsActive());
}

}  // namespace
}  // namespace tween_test
