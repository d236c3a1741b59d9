// A full-screen ad covers the game as a phone pauses the app behind it: while a rewarded ad shows,
// the game's clock stands still (no countdown, no physics, no delays) and the ad's own timing goes
// on; the game goes on when the ad is hidden.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/key_value_store.h"
#include "run_vantle.h"

#include <filesystem>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

using test_support::FieldOfEach;
using test_support::FindEvent;
using ::testing::ElementsAre;

// With auto_close=false the ad stays up until a script says "ads close", so each test picks how
// long the game is covered; reward_time=1 lets a wait of more than a second earn the reward.
const char* const kWatchTheAd = "--ad reward_time=1 --ad auto_close=false";

// Call this before RunVantle with the same TempDir: it fills the store.db that the run will open.
// The store object goes out of scope on return, so the test no longer holds the file when the
// program starts.
void SeedStore(const TempDir& dir, const std::vector<std::pair<std::string, int>>& values) {
    std::filesystem::create_directories(dir.path() / "data");
    engine::KeyValueStore store((dir.path() / "data" / "store.db").string());
    for (const auto& [key, value] : values) {
        store.SetInt(key, value);
    }
}

// The rewarded ad's show at `placement` and its hidden event.
struct AdShowing {
    // Either pointer stays null when the trace has no such event. Both refer to events of the
    // run's trace, so use them only while the RunResult lives.
    const nlohmann::json* shown = nullptr;
    const nlohmann::json* hidden = nullptr;
};

// The two searches are independent and match by placement only, so a script should show one ad per
// placement; otherwise the show of one ad could be paired with the hiding of another.
AdShowing FindShowing(const RunResult& r, const std::string& placement) {
    AdShowing showing;
    showing.shown = FindEvent(r.trace, "ad", {{"what", "show"}, {"placement", placement}});
    showing.hidden = FindEvent(r.trace, "ad", {{"what", "hidden"}, {"placement", placement}});
    return showing;
}

// The game clock stood still from the show to the hidden event while the ad's own time went on,
// and nothing of the level happened in between.
::testing::AssertionResult ClockHeld(const RunResult& r, const AdShowing& showing) {
    // Checked first because a missing event is a null pointer; the test then fails with a message
    // instead of crashing on the dereference below.
    if (showing.shown == nullptr || showing.hidden == nullptr) {
        return ::testing::AssertionFailure() << "the ad was not shown and hidden";
    }
    const nlohmann::json& shown = *showing.shown;
    const nlohmann::json& hidden = *showing.hidden;
    // Compared exactly, with no tolerance: a clock that stands still reports the very same number
    // in both events, and even one frame's step would be a difference.
    if (hidden["time"] != shown["time"]) {
        return ::testing::AssertionFailure()
               << "the game clock moved under the ad: " << shown << " to " << hidden;
    }
    // This proves that time did pass, so the equal game times above mean something. The bound
    // matches reward_time=1: with the ad shown at 4.0 and hidden at 6.0 the difference is 2.0 and
    // passes, while 0.5 would fail.
    if (hidden["unscaled"].get<double>() - shown["unscaled"].get<double>() < 1.0) {
        return ::testing::AssertionFailure() << "the ad's own second did not pass";
    }
    // Only frames strictly between the two events count, since the game may still act in the frame
    // that shows the ad and again in the one that hides it. For a show in frame 200 and a hide in
    // frame 320, frames 201 to 319 are checked.
    for (const auto& e : r.trace) {
        const int frame = e["frame"];
        if (frame > shown["frame"] && frame < hidden["frame"] &&
            (e["type"] == "time" || e["type"] == "status" || e["type"] == "attacker")) {
            return ::testing::AssertionFailure() << "the game went on under the ad: " << e;
        }
    }
    return ::testing::AssertionSuccess();
}

// The skip is clicked about one second into a five-second countdown, and the ad then covers the
// game for eight. If the clock ran on, the level would be won under the ad and the skip would come
// on top of that win.
TEST(AdCoverRun, SkipDuringTheAttackAdvancesExactlyOneLevelAndTheCountdownHoldsUnderTheAd) {
    TempDir dir;
    RunResult r = RunVantle(dir,
                            "wait 3\n"  // the test ads are ready
                            "click LevelEntrance\n"
                            "frames 2\n"
                            "draw-hint\n"
                            "wait 1\n"  // the attack runs
                            "click SkipButton\n"
                            "wait 8\n"  // far longer than the countdown left
                            "ads close\n"
                            "wait 1\n"
                            "expect text LevelLabel \"Level 2\"\n",
                            kWatchTheAd);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(ClockHeld(r, FindShowing(r, "skip_level")));
    // Collects each saved level_id in order. A win in addition to the skip would show up as a
    // further write, so a single 2 means the level advanced once.
    std::vector<int> levels;
    for (const auto& e : r.Events("store")) {
        if (e["key"] == "level_id") {
            levels.push_back(e["value"]);
        }
    }
    EXPECT_THAT(levels, ElementsAre(2)) << "one skip, no win under the ad";
    EXPECT_THAT(FieldOfEach(r.trace, "level", "id"), ElementsAre("1", "2"));
    // A won first level stores a CoinAmount, so the absence of that key is a second sign, beside
    // the missing Win status, that no win happened.
    EXPECT_EQ(FindEvent(r.trace, "store", {{"key", "CoinAmount"}}), nullptr) << "nothing paid";
    EXPECT_EQ(FindEvent(r.trace, "status", {{"status", "Win"}}), nullptr);
}

// With hint_amount at 0 there is no hint in stock, so the click has to go through the ad. The ad
// opens before any line is drawn, which covers the waiting state rather than the attack.
TEST(AdCoverRun, AHintAdWhileTheLineIsStillToDrawHoldsTheGameAndTheHintFollows) {
    TempDir dir;
    SeedStore(dir, {{"hint_amount", 0}, {"first_game", 0}});
    RunResult r = RunVantle(dir,
                            "wait 3\n"
                            "click LevelEntrance\n"
                            "frames 2\n"
                            "click BoosterHint\n"
                            "wait 3\n"
                            "ads close\n"
                            "frames 2\n"
                            "draw-hint\n"
                            "wait 7\n",
                            kWatchTheAd);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const AdShowing showing = FindShowing(r, "hint");
    EXPECT_TRUE(ClockHeld(r, showing));
    // The empty object sets no condition on the fields, so any hint event matches.
    const auto* hint = FindEvent(r.trace, "hint", nlohmann::json::object());
    ASSERT_NE(hint, nullptr);
    // ClockHeld above only records a failure and lets the test go on, so the pointer needs its own
    // stop before it is dereferenced.
    ASSERT_NE(showing.hidden, nullptr);
    // The same frame is allowed, because the reward may be handed out in the very frame that hides
    // the ad.
    EXPECT_GE((*hint)["frame"], (*showing.hidden)["frame"]) << "the reward shows the path";
    // The list is exact: a second Ready or a Restart would mean that the ad had reset the level.
    // The final wait of 7 is longer than the countdown, so Win has time to arrive.
    EXPECT_THAT(FieldOfEach(r.trace, "status", "status"),
                ElementsAre("Ready", "Drawing", "Attack", "Win"))
        << "the level goes on from where the ad found it";
}

TEST(AdCoverRun, SkinUnlocksWhileALevelIsPausedLeaveTheLevelAsItWas) {
    TempDir dir;
    SeedStore(dir, {{"CoinAmount", 200}, {"first_game", 0}});
    // Shared start of both item paths in the script below. Neighbouring literals are joined by the
    // compiler and only this variable needs +, so every command must still carry its own \n.
    const std::string roles = "UISkin/Panel/Views/RoleView(Clone)/Grid/Items/";
    RunResult r = RunVantle(dir,
                            "wait 3\n"
                            "click LevelEntrance\n"
                            "frames 2\n"
                            "draw-hint\n"
                            "wait 1\n"  // the attack runs
                            "click PauseButton\n"
                            "wait 0.5\n"
                            "click UIPause.m_Home\n"
                            "wait 0.5\n"
                            "click SkinButton\n"
                            "wait 0.3\n"
                            "click UISkin/Panel/Tabs/Tab1\n"
                            "frames 2\n"
                            "click " +
                                roles +
                                "mint/Slot/CoinButton(Clone)\n"
                                "frames 2\n"
                                "click " +
                                roles +
                                "berry/Slot/RewardButton(Clone)\n"
                                "wait 2\n"
                                "ads close\n"
                                "wait 2\n",
                            kWatchTheAd);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(ClockHeld(r, FindShowing(r, "skin_role_berry")));
    // Two skins are unlocked but only one coins event may appear: mint is bought with coins, berry
    // with the ad. Both still report to shop_skin, hence the two analytics entries.
    ASSERT_EQ(r.Events("coins").size(), 1u);
    EXPECT_EQ(r.Events("coins")[0]["amount"], 50) << "mint paid for";
    EXPECT_EQ(test_support::AnalyticsParams(r.trace, "shop_skin").size(), 2u);
    // The level stays as the pause left it: no countdown step and no status after it.
    const int paused = test_support::FrameOfFirst(r.trace, "state", {{"to", "PauseState"}});
    // A negative frame means that the pause was never reached. The loop below would then take the
    // whole trace as coming after the pause and fail with misleading messages.
    ASSERT_GE(paused, 0);
    for (const auto& e : r.trace) {
        // Unlike ClockHeld, this runs to the end of the trace, so it also covers the time before
        // the ad and after it. The pause frame itself is left out because the level may still
        // report something in it.
        if (static_cast<int>(e["frame"]) > paused) {
            EXPECT_NE(e["type"], "time") << e;
            EXPECT_NE(e["type"], "status") << e;
        }
    }
}

}  // namespace
}  // namespace scenario_test
