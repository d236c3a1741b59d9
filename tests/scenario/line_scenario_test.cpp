// The line through the vantle binary: `draw-hint` traces the level's solution path through the
// real input, one point a frame, and the drawer reports the stroke in "line" events.
#include <gtest/gtest.h>

#include "run_vantle.h"

namespace scenario_test {
namespace {

TEST(LineScript, DrawHintTracesTheSolutionPathAPointAFrame) {
    TempDir dir;
    RunResult r = RunVantle(dir,
                            "wait 1\n"
                            "click LevelEntrance\n"
                            "wait 0.5\n"
                            "draw-hint\n"
                            "frames 2\n"
                            "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto lines = r.Events("line");
    ASSERT_EQ(lines.size(), 2u) << r.output;
    const nlohmann::json& begin = lines[0];
    const nlohmann::json& end = lines[1];
    EXPECT_EQ(begin["what"], "begin");
    EXPECT_EQ(end["what"], "end");
    const int points = end["points"].get<int>();
    EXPECT_GE(points, 2);
    EXPECT_EQ(end["triangles"].get<int>() + end["skipped"].get<int>(), 2 * points - 2);
    // One point a frame from the press: ended by the release a frame after the last point, or
    // by the budget at the frame of its point.
    const int frames = end["frame"].get<int>() - begin["frame"].get<int>();
    EXPECT_TRUE(frames == points || frames == points - 1) << frames << " frames, " << points;
    EXPECT_TRUE(
        test_support::HasEvent(r.trace, "status", {{"status", "Attack"}, {"frame", end["frame"]}}))
        << "the finished line starts the attack";
}

TEST(LineScript, DrawHintWithoutALevelFailsTheRun) {
    TempDir dir;
    RunResult r = RunVantle(dir, "wait 0.5\ndraw-hint\nquit\n");
    EXPECT_TRUE(Refused(r, "no level is loaded"));
    EXPECT_TRUE(r.Events("line").empty());
}

}  // namespace
}  // namespace scenario_test
