// The level loop as a player drives it, through the program: play, read the labels, skip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "run_vantle.h"

#include <string>
#include <vector>

namespace scenario_test {
namespace {

using test_support::HasEvent;
using ::testing::ElementsAre;

// Lets the tests below pass a RunResult instead of its trace.
std::vector<std::string> Field(const RunResult& r, const std::string& type,
                               const std::string& field) {
    return test_support::FieldOfEach(r.trace, type, field);
}

// The ad is closed after 1.5 seconds, past its reward time of 1, so the skip is earned. The label
// checks are part of the script, so a wrong label already shows in the exit code.
TEST(LevelLoopRun, PlayStartsLevelOneAndARewardedSkipLoadsLevelTwo) {
    TempDir dir;
    RunResult r = RunVantle(dir,
                            "wait 3\n"  // the test ads are ready
                            "click LevelEntrance\n"
                            "frames 2\n"
                            "expect text LevelLabel \"Level 1\"\n"
                            "expect text TimeLabel 5\n"
                            "click SkipButton\n"
                            "wait 1.5\n"
                            "ads close\n"
                            "frames 2\n"
                            "expect text LevelLabel \"Level 2\"\n",
                            "--ad reward_time=1 --ad auto_close=false");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Joins each change as from>to. The first has an empty from, because no state came before it,
    // and so reads ">MainState".
    std::vector<std::string> states;
    for (const auto& e : r.Events("state")) {
        states.push_back(e["from"].get<std::string>() + ">" + e["to"].get<std::string>());
    }
    EXPECT_THAT(states, ElementsAre(">MainState", "MainState>GameState"));
    EXPECT_THAT(Field(r, "status", "status"), ElementsAre("Ready", "Restart", "Destroy", "Ready"))
        << "a first start raises only Ready";
    EXPECT_THAT(Field(r, "level", "id"), ElementsAre("1", "2"));
    const auto analytics = r.Events("analytics");
    // Stops the test here if there are no events, since the lines below index the first one.
    ASSERT_FALSE(analytics.empty());
    EXPECT_EQ(analytics[0]["name"], "game_start");
    EXPECT_EQ(analytics[0]["params"]["where"], "play");
    EXPECT_EQ(analytics[0]["params"]["level"], 1);
    EXPECT_TRUE(HasEvent(r.trace, "store", {{"key", "level_id"}, {"value", 2}}));
}

// Starts from an empty store, so this is a first game. The wait of 7 leaves room for the five
// countdown steps and the win after them.
TEST(LevelLoopRun, TheFirstLevelTracedByItsHintIsWonAfterTheCountdown) {
    TempDir dir;
    RunResult r = RunVantle(dir, "wait 1\nclick LevelEntrance\nframes 2\ndraw-hint\nwait 7\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Both ends are reported: 5 at the start and 0 at the end, six values for five seconds.
    EXPECT_THAT(Field(r, "time", "seconds"), ElementsAre("5", "4", "3", "2", "1", "0"));
    EXPECT_THAT(Field(r, "status", "status"), ElementsAre("Ready", "Drawing", "Attack", "Win"));
    EXPECT_THAT(Field(r, "hint", "points"), ::testing::SizeIs(1)) << "the first game's free hint";
    EXPECT_TRUE(HasEvent(r.trace, "store", {{"key", "CoinAmount"}, {"value", 100}}));
}

// Shows that "expect text" can really fail, which the other tests rely on when they check only for
// exit code 0. The output must give the text found, not just the text wanted.
TEST(LevelLoopRun, AWrongLabelTextFailsTheRunNamingWhatItRead) {
    TempDir dir;
    RunResult r = RunVantle(dir, "wait 1\nexpect text LevelLabel \"Level 9\"\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_THAT(r.output, ::testing::HasSubstr("'LevelLabel' reads \"Level 1\""));
}

}  // namespace
}  // namespace scenario_test
