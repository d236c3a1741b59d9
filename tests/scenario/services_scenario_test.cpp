/*
 * Runs the game on short scripts and reads the trace it leaves, checking the ad, attribution and
 * analytics events. Each test makes its own temporary directory, asserts exit code 0 before it
 * reads any event, then compares times, order or counts. The ad retry test goes through RetryGaps,
 * which turns the load events of one format into waiting times.
 */
#include <gtest/gtest.h>

#include "run_vantle.h"

#include <algorithm>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

// Unscaled seconds from each failed load of `format` to the load that follows it.
std::vector<double> RetryGaps(const RunResult& r, const std::string& format) {
    std::vector<double> failed;
    std::vector<double> loads;
    for (const auto& e : r.Events("ad")) {
        if (e.value("format", "") != format)
            continue;
        if (e["what"] == "load_failed")
            failed.push_back(e["unscaled"].get<double>());
        if (e["what"] == "load")
            loads.push_back(e["unscaled"].get<double>());
    }
    std::vector<double> gaps;
    // The first load has no failure before it, so failure i is answered by load i + 1: loads at 0
    // and 3 with a failure at 1 give a gap of 2. A last failure whose retry the run did not reach
    // is dropped.
    for (std::size_t i = 0; i < failed.size() && i + 1 < loads.size(); ++i) {
        gaps.push_back(loads[i + 1] - failed[i]);
    }
    return gaps;
}

TEST(ServicesRun, WithoutFillFailedLoadsAreRetriedWithBackOff) {
    TempDir dir;
    // Start-up, the first loads, seven retries of 2 + 4 + ... + 64 + 64 s and their latencies.
    RunResult r = RunVantle(dir, "wait 200\nquit\n", "--ad fill=off");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // These add up to 190 s, which leaves 10 s of the scripted 200 for start-up and latencies.
    const std::vector<double> delays{2, 4, 8, 16, 32, 64, 64};
    const double frame = 1.0 / 60.0;
    for (const char* format : {"rewarded", "interstitial"}) {
        SCOPED_TRACE(format);
        auto gaps = RetryGaps(r, format);
        ASSERT_GE(gaps.size(), delays.size());
        for (std::size_t i = 0; i < delays.size(); ++i) {
            // At the delay or in the frame after it, never before.
            EXPECT_GE(gaps[i], delays[i] - 1e-6) << "retry " << i;
            EXPECT_LE(gaps[i], delays[i] + frame + 1e-6) << "retry " << i;
        }
    }
}

TEST(ServicesRun, TheBannerShowsOnceTheSdkIsReady) {
    TempDir dir;
    RunResult r = RunVantle(dir, "wait 3\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> whats;
    for (const auto& e : r.Events("ad"))
        whats.push_back(e["what"]);
    auto at = [&](const char* what) {
        return std::find(whats.begin(), whats.end(), what) - whats.begin();
    };
    // An absent event gets the index whats.size(), so this check proves banner_show happened. The
    // two strict comparisons below then also prove that the earlier events are present.
    ASSERT_LT(at("banner_show"), static_cast<long>(whats.size()));
    EXPECT_LT(at("initialized"), at("banner_create"));
    EXPECT_LT(at("banner_create"), at("banner_show"));
    EXPECT_EQ(r.Events("attribution").size(), 1u) << "the banner's impression is reported";
}

TEST(ServicesRun, LosingFocusReportsPlayTime) {
    TempDir dir;
    RunResult r =
        RunVantle(dir, "wait 40\nfocus off\nwait 1\nfocus on\nwait 70\nfocus off\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto sent = r.Events("analytics");
    // One event for each loss of focus, at 40 s and at 111 s; regaining it sends nothing. The
    // values are compared as JSON strings, so a number 0.5 would not match.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["name"], "game_time");
    EXPECT_EQ(sent[0]["params"], (nlohmann::json{{"total", "0.5"}, {"current", "0.5"}}));
    EXPECT_EQ(sent[1]["params"], (nlohmann::json{{"total", "1"}, {"current", "1"}}));
}

}  // namespace
}  // namespace scenario_test
