// Crash tests in the manner of a database's own: the scripted session dies at each of its store
// commits in turn, and at random moments; after each death the save folder must keep the rules a
// player relies on (save_state.h).
#include <gtest/gtest.h>

#include "run_vantle.h"
#include "save_state.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace scenario_test {
namespace {

constexpr int kSeedCoins = 100;  // with the win's 100, enough for the 150-coin skin
const std::string kAds = "--ad reward_time=1";
const std::string kRoles = "UISkin/Panel/Views/RoleView(Clone)/Grid/Items/";

// Play and win, Next, skip a level, use a hint, turn the music off on the pause screen, go home,
// turn the sound (and with it the music) over in the settings, buy a coin skin, unlock an ad skin,
// select the bought one.
const std::string kSession =
    "wait 3\n"
    "click LevelEntrance\n"
    "wait 0.5\n"
    "draw-hint\n"
    "wait 7\n"
    "click UIWin.m_Next\n"
    "wait 0.5\n"
    "click SkipButton\n"
    "wait 2\n"
    "frames 2\n"
    "click BoosterHint\n"
    "wait 1\n"
    "click PauseButton\n"
    "wait 0.5\n"
    "click UIPause.m_MusicBtn\n"
    "click UIPause.m_Home\n"
    "wait 0.5\n"
    "click SettingButton\n"
    "wait 0.5\n"
    "click UISetting.m_Audio\n"
    "click UISetting.m_CloseButton\n"
    "wait 0.5\n"
    "click SkinButton\n"
    "wait 0.3\n"
    "click UISkin/Panel/Tabs/Tab1\n"
    "frames 2\n"
    "click " +
    kRoles +
    "mint/Slot/CoinButton(Clone)\n"
    "frames 2\n"
    "click " +
    kRoles +
    "berry/Slot/RewardButton(Clone)\n"
    "wait 2\n"
    "frames 2\n"
    "click " +
    kRoles + "mint/Slot/UseButton(Clone)\nframes 2\n";

// The process's commit numbers that the trace shows.
int CommitsOf(const RunResult& r) {
    int last = 0;
    for (const auto& e : r.Events("store")) {
        last = std::max(last, e["commit"].get<int>());
    }
    return last;
}

// Sets the test-only switch for the runs started while it lives.
class DieAtCommit {
  public:
    explicit DieAtCommit(int n) {
        setenv("VANTLE_STORE_DIE_AT_COMMIT", std::to_string(n).c_str(), 1);
    }
    ~DieAtCommit() { unsetenv("VANTLE_STORE_DIE_AT_COMMIT"); }
    DieAtCommit(const DieAtCommit&) = delete;
    DieAtCommit& operator=(const DieAtCommit&) = delete;
};

bool Killed(const RunResult& r) {
    return r.exitCode == -1 || r.exitCode == 128 + 9;  // the shell may report the signal itself
}

SaveState SeededSave() {
    TempDir dir;
    SeedSave(dir.path() / "data", kSeedCoins);
    return ReadSave(dir.path() / "data");
}

std::string Joined(const std::vector<std::string>& broken) {
    return broken.empty() ? "rules hold" : fmt::format("BROKEN: {}", fmt::join(broken, "; "));
}

TEST(SaveCrash, EveryCommitPointOfTheSessionLeavesASaveThatKeepsTheRules) {
    TempDir whole;
    SeedSave(whole.path() / "data", kSeedCoins);
    const RunResult uninterrupted = RunVantle(whole, kSession, kAds);
    ASSERT_EQ(uninterrupted.exitCode, 0) << uninterrupted.output;
    const int commits = CommitsOf(uninterrupted);
    ASSERT_GE(commits, 8) << "the session saves at least its eight actions";

    const SaveState seed = SeededSave();
    SaveState before = seed;
    std::vector<std::string> table;
    // Dying at commit n leaves the first n - 1; the last round dies nowhere.
    for (int n = 1; n <= commits + 1; ++n) {
        SCOPED_TRACE(fmt::format("dying at commit {}", n));
        TempDir dir;
        SeedSave(dir.path() / "data", kSeedCoins);
        RunResult r;
        {
            DieAtCommit die(n);
            r = RunVantle(dir, kSession, kAds);
        }
        if (n <= commits) {
            EXPECT_TRUE(Killed(r)) << "exit " << r.exitCode << ": " << r.output;
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.output;
        }
        const SaveState after = ReadSave(dir.path() / "data");
        const auto broken = BrokenRules(seed, before, after, true);
        EXPECT_TRUE(broken.empty()) << Joined(broken);
        table.push_back(
            fmt::format("{:2} commits made | {} | {}", n - 1, after.Describe(), Joined(broken)));
        before = after;
    }
    EXPECT_EQ(before.Describe(), ReadSave(whole.path() / "data").Describe())
        << "the last round is the whole session";
    std::cout << fmt::format("{}\n", fmt::join(table, "\n"));
}

// How many random kills: VANTLE_RANDOM_KILLS (1000 for the long form), else a CI-size number.
int RandomKills() {
    const char* text = std::getenv("VANTLE_RANDOM_KILLS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 25;
}

TEST(SaveCrash, RandomKillsDuringTheSessionLeaveSavesThatKeepTheRules) {
    using Clock = std::chrono::steady_clock;
    const auto seedValue = std::random_device{}();
    SCOPED_TRACE(fmt::format("seed {}", seedValue));
    std::mt19937 random(seedValue);

    // The session's length from start to exit, to spread the kills over it.
    TempDir timing;
    SeedSave(timing.path() / "data", kSeedCoins);
    const auto started = Clock::now();
    StartedVantle probe(timing, kSession, kAds);
    ASSERT_EQ(probe.Finish().exitCode, 0);
    const auto length = std::chrono::duration<double>(Clock::now() - started) * 1.1;
    std::uniform_real_distribution<double> moment(0.0, length.count());

    const SaveState seed = SeededSave();
    const int kills = RandomKills();
    int finished = 0;
    int broken = 0;
    std::map<std::string, int> seen;
    for (int i = 0; i < kills; ++i) {
        TempDir dir;
        SeedSave(dir.path() / "data", kSeedCoins);
        StartedVantle run(dir, kSession, kAds);
        std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
        run.Kill();
        const RunResult r = run.Finish();
        finished += r.exitCode == 0 ? 1 : 0;
        const SaveState after = ReadSave(dir.path() / "data");
        const auto rules = BrokenRules(seed, seed, after, false);
        broken += rules.empty() ? 0 : 1;
        EXPECT_TRUE(rules.empty()) << "kill " << i << ": " << Joined(rules);
        ++seen[after.Describe()];
    }
    std::cout << fmt::format(
        "{} kills over {:.3f} s sessions: {} killed before the end, {} finished first, {} saves "
        "broke the rules; {} distinct saves seen:\n",
        kills, length.count() / 1.1, kills - finished, finished, broken, seen.size());
    for (const auto& [save, count] : seen) {
        std::cout << fmt::format("  {:4} x {}\n", count, save);
    }
}

}  // namespace
}  // namespace scenario_test
