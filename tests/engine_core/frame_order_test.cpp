#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "recorder.h"

#include <stdexcept>

using namespace engine;
using engine_test::EngineTest;

namespace {

// Writes what each stage saw, so the order of one frame can be read back.
class StageProbe : public ScriptBehaviour {
  public:
    std::vector<std::string>* out = nullptr;

  protected:
    void FixedUpdate() override {
        out->push_back("FixedUpdate dt=" + std::to_string(Time::deltaTime()).substr(0, 4));
    }
    void Update() override { out->push_back("Update"); }
};

class FrameOrderTest : public EngineTest {};

TEST_F(FrameOrderTest, FixedStepsFollowTheClockAtUnevenFrameTimes) {
    auto& r = GameObject::Create("R").AddComponent<engine_test::Recorder>();
    struct Step {
        double dt;
        int fixedSoFar;
    };
    // 50 Hz: fixed steps happen whenever the game clock passes another 0.02 s; the 0.5 s frame
    // counts as the maximum delta of 1/3 s (0.089 + 0.333 = 0.422 -> 21 steps).
    const Step steps[] = {{0.005, 0}, {0.014, 0}, {0.001, 1}, {0.05, 3},
                          {0.0, 3},   {0.019, 4}, {0.5, 21}};
    double clock = 0;
    for (const Step& s : steps) {
        engine.Frame(s.dt);
        clock += std::min(s.dt, 1.0 / 3.0);
        EXPECT_EQ(r.fixedUpdates, s.fixedSoFar) << "after dt " << s.dt;
    }
    EXPECT_NEAR(Time::time(), clock, 1e-6) << "a long frame is capped at the maximum delta";
}

TEST_F(FrameOrderTest, StagesRunInTheDocumentedOrder) {
    std::vector<std::string> seen;
    auto& probe = GameObject::Create("Probe").AddComponent<StageProbe>();
    probe.out = &seen;
    for (Stage s : {Stage::Input, Stage::FixedStep, Stage::Continuations, Stage::Tweens,
                    Stage::Render, Stage::EndOfFrame}) {
        engine.AddStageHook(s, [&seen, s] { seen.push_back("hook " + std::to_string(int(s))); });
    }
    engine.Frame(0.02);
    EXPECT_THAT(seen, ::testing::ElementsAre("hook 0", "FixedUpdate dt=0.02", "hook 1", "Update",
                                             "hook 2", "hook 3", "hook 4", "hook 5"));
}

TEST_F(FrameOrderTest, HooksMayAddAndRemoveHooksWhileTheyRun) {
    std::vector<std::string> seen;
    Engine::HookId second = 0;
    engine.AddStageHook(Stage::Tweens, [&] {
        seen.push_back("first");
        if (second != 0) {
            engine.RemoveStageHook(second);
            second = 0;
            engine.AddStageHook(Stage::Tweens, [&] { seen.push_back("added"); });
            engine.AddStageHook(Stage::Render, [&] { seen.push_back("render"); });
            throw std::runtime_error("a failing hook");
        }
    });
    second = engine.AddStageHook(Stage::Tweens, [&] { seen.push_back("second"); });
    engine.AddStageHook(
        Stage::Tweens, [&] { seen.push_back("third"); }, 1);
    engine.Frame(0.02);
    engine.Frame(0.02);
    // The removed hook is not called in the walk that removed it; an added one joins from the
    // next walk of its stage (in its order), a later stage's in the same frame; an error stops
    // only its own hook.
    EXPECT_THAT(seen, ::testing::ElementsAre("first", "third", "render", "first", "added", "third",
                                             "render"));
}

TEST_F(FrameOrderTest, TimeScaleStopsTheScaledClockOnly) {
    auto& r = GameObject::Create("R").AddComponent<engine_test::Recorder>();
    Time::SetTimeScale(0.0f);
    Frames(10, 0.1);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5);
    EXPECT_EQ(r.fixedUpdates, 0);
    EXPECT_EQ(r.updates, 10);
    EXPECT_THROW(Time::SetTimeScale(-1.0f), ArgumentOutOfRangeException);
}

// Heard by services when another app's view covers the game.
class CoverProbe : public EngineService {
  public:
    explicit CoverProbe(Engine&) {}
    void OnCoveredChanged(bool covered) override { heard.push_back(covered); }
    std::vector<bool> heard;
};

TEST_F(FrameOrderTest, ACoveredAppHoldsItsGameClockUntilUncoveredAndServicesHearBothChanges) {
    auto& r = GameObject::Create("R").AddComponent<engine_test::Recorder>();
    CoverProbe& probe = engine.Service<CoverProbe>();
    Frames(5, 0.02);
    engine.SetCovered(true);
    engine.SetCovered(true);  // no second change
    Frames(10, 0.1);
    EXPECT_NEAR(Time::time(), 0.1, 1e-5) << "the game clock held";
    EXPECT_NEAR(Time::unscaledTime(), 1.1, 1e-5) << "real time went on";
    EXPECT_EQ(r.fixedUpdates, 5);
    EXPECT_EQ(r.updates, 15) << "frames still run, for the covering view";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "the game's own time scale is left alone";
    engine.SetCovered(false);
    Frames(5, 0.02);
    EXPECT_NEAR(Time::time(), 0.2, 1e-5);
    EXPECT_EQ(r.fixedUpdates, 10);
    EXPECT_EQ(probe.heard, (std::vector<bool>{true, false}));
}

}  // namespace
