// The window's frames keep to the display's rate: no spinning, no bursts after a stall.
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using Clock = vantle::FramePacer::Clock;
using std::chrono::milliseconds;

constexpr milliseconds kPeriod{16};

// Each step: how long the frame's own work took; then the wait the pacer asks for.
struct Step {
    milliseconds work;
    milliseconds wait;
};

void RunFrames(vantle::FramePacer& pacer, const std::vector<Step>& steps, const char* what) {
    Clock::time_point now{};
    now = pacer.NextStart(now);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        now += steps[i].work;
        Clock::time_point start = pacer.NextStart(now);
        EXPECT_EQ(start - now, steps[i].wait) << what << ", frame " << i;
        now = start;
    }
}

TEST(FramePacerTest, KeepsToTheScheduleWithoutVsync) {
    vantle::FramePacer pacer(kPeriod, false);
    RunFrames(pacer,
              {{milliseconds{4}, milliseconds{12}},   // quick frame: sleep the rest
               {milliseconds{20}, milliseconds{0}},   // slow frame: the next starts at once...
               {milliseconds{4}, milliseconds{8}},    // ...and the schedule catches up its 4 ms
               {milliseconds{100}, milliseconds{0}},  // a stall: start again from now,
               {milliseconds{0}, milliseconds{16}}},  // not a burst of frames to catch up
              "no vsync");
}

TEST(FramePacerTest, WithVsyncOnlyGuardsAgainstSpinning) {
    vantle::FramePacer pacer(kPeriod, true);
    RunFrames(
        pacer,
        {{milliseconds{16}, milliseconds{0}},  // the present waited for the display
         {milliseconds{1}, milliseconds{11}},  // a renderer that did not wait: most of a frame
         {milliseconds{30}, milliseconds{0}}},
        "vsync");
}

TEST(FramePacerTest, RestartForgetsThePause) {
    vantle::FramePacer pacer(kPeriod, false);
    Clock::time_point t{};
    pacer.NextStart(t);
    pacer.Restart();
    t += std::chrono::seconds(5);
    EXPECT_EQ(pacer.NextStart(t), t);
    EXPECT_EQ(pacer.NextStart(t + milliseconds{1}), t + kPeriod);
}

}  // namespace
