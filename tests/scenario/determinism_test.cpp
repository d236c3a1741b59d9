// The same seed and script give the same trace, line for line: whatever a run does (loading,
// screens, the level, physics, ads, store writes), nothing in it may depend on the wall clock,
// addresses or the order of an unordered container.
#include <gtest/gtest.h>

#include "run_vantle.h"

#include <string>

namespace scenario_test {
namespace {

// The trace with the run's own folder taken out (it shows in log lines).
std::vector<std::string> Lines(const RunResult& run, const TempDir& dir) {
    std::vector<std::string> lines;
    const std::string folder = dir.path().string();
    for (const auto& event : run.trace) {
        std::string line = event.dump();
        for (auto at = line.find(folder); at != std::string::npos; at = line.find(folder)) {
            line.replace(at, folder.size(), "<dir>");
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

TEST(Determinism, TheSameSeedAndScriptGiveTheSameTraceTwice) {
    // Presses on the home screen, a stroke and time for whatever follows.
    const std::string script =
        "wait 2\npress 0 -3\nrelease\nwait 1\npress 0 0\nrelease\nwait 0.5\n"
        "draw -2,1 -1,1.5 0,2 1,1.5 2,1\nwait 6\npress 0 -3\nrelease\nwait 2\n";
    TempDir first;
    TempDir second;
    RunResult a = RunVantle(first, script, "--seed 7");
    RunResult b = RunVantle(second, script, "--seed 7");
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    std::vector<std::string> linesA = Lines(a, first);
    std::vector<std::string> linesB = Lines(b, second);
    ASSERT_GT(linesA.size(), 20u) << "the run did too little to show anything";
    ASSERT_EQ(linesA.size(), linesB.size());
    for (std::size_t i = 0; i < linesA.size(); ++i) {
        ASSERT_EQ(linesA[i], linesB[i]) << "the traces part at line " << i + 1;
    }
}

}  // namespace
}  // namespace scenario_test
