// The screens as a player meets them, through the program, each from a fresh data folder and
// read back from the trace and the store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/key_value_store.h"
#include "run_vantle.h"

#include <filesystem>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

using test_support::FrameOfFirst;

// The slot holds CoinButton(Clone) while mint is for sale and UseButton(Clone) once it is owned,
// so the button's name tells the state.
const std::string kMint = "UISkin/Panel/Views/RoleView(Clone)/Grid/Items/mint/Slot/";

// Writes the store directly, so call it between runs, not during one. It sets the amount rather
// than adding to it, and leaves the other keys alone.
void SeedCoins(const TempDir& dir, int coins) {
    std::filesystem::create_directories(dir.path() / "data");
    engine::KeyValueStore store((dir.path() / "data" / "store.db").string());
    store.SetInt("CoinAmount", coins);
}

std::vector<nlohmann::json> Analytics(const RunResult& r, const std::string& name) {
    return test_support::AnalyticsParams(r.trace, name);
}

int StoreWrites(const RunResult& r, const std::string& key) {
    int n = 0;
    for (const auto& e : r.Events("store")) {
        n += e["key"] == key ? 1 : 0;
    }
    return n;
}

std::vector<std::string> Statuses(const RunResult& r) {
    return test_support::FieldOfEach(r.trace, "status", "status");
}

// The three runs share one folder, so each starts from what the last one saved.
TEST(ScreensRun, ASkinShortOfCoinsChangesNothingAndOneBoughtStaysOwnedAfterARestart) {
    TempDir dir;
    const std::string openRoles =
        "wait 1\n"
        "click SkinButton\n"
        "wait 0.3\n"
        "click UISkin/Panel/Tabs/Tab1\n"
        "frames 2\n";
    SeedCoins(dir, 100);
    RunResult shortOf =
        RunVantle(dir, openRoles + "click " + kMint + "CoinButton(Clone)\nwait 0.5\n");
    ASSERT_EQ(shortOf.exitCode, 0) << shortOf.output;
    ASSERT_EQ(shortOf.Events("toast").size(), 1u);
    EXPECT_EQ(shortOf.Events("toast")[0]["text"], "Not enough coins");
    EXPECT_TRUE(shortOf.Events("coins").empty());
    EXPECT_TRUE(Analytics(shortOf, "shop_skin").empty());
    // Counts cannot be negative, so a sum of 0 means that neither key was written.
    EXPECT_EQ(StoreWrites(shortOf, "role_unlock") + StoreWrites(shortOf, "CoinAmount"), 0);

    // Exactly mint's price, to try the boundary: 150 - 150 leaves the 0 checked below.
    SeedCoins(dir, 150);
    RunResult bought =
        RunVantle(dir, openRoles + "click " + kMint + "CoinButton(Clone)\nframes 2\n" +
                           "expect text " + kMint + "UseButton(Clone)/Label Use\n");
    ASSERT_EQ(bought.exitCode, 0) << bought.output;
    ASSERT_EQ(bought.Events("coins").size(), 1u);
    EXPECT_EQ(bought.Events("coins")[0]["amount"], 0);
    EXPECT_EQ(Analytics(bought, "shop_skin"), (std::vector<nlohmann::json>{{{"role", "mint"}}}));
    EXPECT_EQ(StoreWrites(bought, "role_unlock"), 1);
    EXPECT_TRUE(bought.Events("toast").empty());

    // No seeding this time: the folder holds 0 coins, so the Use button can come only from the
    // saved ownership.
    RunResult restarted =
        RunVantle(dir, openRoles + "expect text " + kMint + "UseButton(Clone)/Label Use\n");
    EXPECT_EQ(restarted.exitCode, 0) << "owned after the restart: " << restarted.output;
}

TEST(ScreensRun, PauseThenCloseGoesOnAndPauseThenAgainStartsTheLevelAfresh) {
    TempDir dir;
    RunResult r = RunVantle(dir,
                            "wait 1\n"
                            "click LevelEntrance\n"
                            "wait 0.5\n"
                            "click PauseButton\n"
                            "wait 0.5\n"
                            "click UIPause.m_Close\n"
                            "frames 2\n"
                            "expect text LevelLabel \"Level 1\"\n"
                            "expect text TimeLabel 5\n"
                            "click PauseButton\n"
                            "wait 0.5\n"
                            "click UIPause.m_Again\n"
                            "frames 2\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The fourth entry is the return by Close, the sixth the one by Again. The states look alike,
    // so the statuses below tell the two apart.
    EXPECT_EQ(test_support::FieldOfEach(r.trace, "state", "to"),
              (std::vector<std::string>{"MainState", "GameState", "PauseState", "GameState",
                                        "PauseState", "GameState"}));
    // The whole list is compared and the script ends two frames after Again. A longer script could
    // add statuses and break the match.
    EXPECT_EQ(Statuses(r), (std::vector<std::string>{"Ready", "Start", "Destroy", "Ready"}))
        << "the close resumes without a start; again starts afresh";
}

// Play level 1 until its end: the solution path wins it, a short stroke far off loses it.
const std::string kPlay = "wait 1\nclick LevelEntrance\nwait 0.5\n";
// Strings at namespace scope are initialised in the order they are defined, so kPlay must stay
// above the two that extend it. Both leave the game on its end screen, ready for a test to add its
// click.
const std::string kWin = kPlay + "draw-hint\nwait 7\n";
const std::string kFail = kPlay + "draw 3.6,2 4.4,2\nwait 7\n";

std::vector<std::string> LevelLoads(const RunResult& r) {
    return test_support::FieldOfEach(r.trace, "level", "id");
}

TEST(ScreensRun, WinningLevelOneSavesLevelTwoAsTheWinScreenOpensAndNextStartsIt) {
    TempDir dir;
    RunResult r = RunVantle(dir, kWin +
                                     "expect text UIWin.m_CoinText 100\n"
                                     "click UIWin.m_Next\n"
                                     "frames 2\n"
                                     "expect text LevelLabel \"Level 2\"\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int shown = -1;
    for (const auto& e : r.Events("screen")) {
        if (e["what"] == "show" && e["name"] == "UIWin") {
            shown = e["frame"];
        }
    }
    // The same frame for both means that the level is saved as the screen opens and does not wait
    // for the click on Next.
    EXPECT_EQ(FrameOfFirst(r.trace, "store", {{"key", "level_id"}}), shown);
    EXPECT_EQ(Analytics(r, "game_reward"),
              (std::vector<nlohmann::json>{{{"level", 1}, {"where", "win"}}}));
    EXPECT_EQ(LevelLoads(r), (std::vector<std::string>{"1", "2"}));
}

TEST(ScreensRun, TheCoinBonusClosedEarlyStillPaysAndTheNextLevelStarts) {
    TempDir dir;
    // auto_close=false keeps the ad open until the script closes it, half a second after the
    // click.
    RunResult r = RunVantle(dir,
                            kWin +
                                "click UIWin.m_MoreCoin\n"
                                "wait 0.5\n"
                                "ads close\n"
                                "frames 3\n"
                                "expect text LevelLabel \"Level 2\"\n",
                            "--ad auto_close=false");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Calling back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(r.Events("coins").empty());
    // The win alone shows 100 coins, so 300 means that the bonus was paid despite the early close.
    EXPECT_EQ(r.Events("coins").back()["amount"], 300);
    EXPECT_EQ(LevelLoads(r), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(r.Events("state").back()["to"], "GameState");
}

TEST(ScreensRun, FailingLevelOneAndRetryingStartsItAgain) {
    TempDir dir;
    RunResult r = RunVantle(dir, kFail + "click UIFail.m_Retry\nframes 2\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Analytics(r, "game_start").back(),
              (nlohmann::json{{"level", 1}, {"where", "retry"}}));
    // A retry loads the level a second time, unlike More Time, which goes on within the same load.
    EXPECT_EQ(LevelLoads(r), (std::vector<std::string>{"1", "1"}));
}

TEST(ScreensRun, MoreTimeAfterAFailGoesOnInAttackWithTheNewTimeUntilTheLevelEnds) {
    TempDir dir;
    RunResult r = RunVantle(dir, kFail + "click UIFail.m_MoreTime\nwait 6\nwait 40\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const int fail = FrameOfFirst(r.trace, "status", {{"status", "Fail"}});
    ASSERT_GE(fail, 0) << "the level was lost";
    int resumed = -1;
    std::string ending;
    for (const auto& e : r.Events("status")) {
        const int frame = e["frame"];
        // One pass in trace order finds both moments. With Attack at frame 90, Fail at 300, Attack
        // at 420 and Win at 900, the first Attack is passed over for coming before the fail,
        // `resumed` becomes 420 and `ending` "Win". The later conditions keep the first match of
        // each.
        if (frame > fail && e["status"] == "Attack" && resumed < 0) {
            resumed = frame;
        } else if (resumed >= 0 && (e["status"] == "Win" || e["status"] == "Fail") &&
                   ending.empty()) {
            ending = e["status"];
        }
    }
    ASSERT_GE(resumed, 0) << "status Attack again";
    // Stays -1 when no time was reported in the resume frame, which fails the check below. At
    // least 30 is asked for, not exactly 30, so time left on the clock at the fail may count too.
    int shownAtOnce = -1;
    for (const auto& e : r.Events("time")) {
        if (e["frame"] == resumed) {
            shownAtOnce = e["seconds"];
        }
    }
    EXPECT_GE(shownAtOnce, 30) << "the time raised by 30 at the resume";
    EXPECT_FALSE(ending.empty()) << "the level ended by itself";
    // Comparing the whole list also shows that the reward was given just once.
    EXPECT_EQ(Analytics(r, "game_reward"),
              (std::vector<nlohmann::json>{{{"level", 1}, {"where", "fail"}}}));
}

TEST(ScreensRun, MoreTimeRunsNothingOfTheLevelsStartAgainAndTheNestsPourWithinSeconds) {
    TempDir dir;
    RunResult r = RunVantle(dir, kFail + "click UIFail.m_MoreTime\nwait 6\nwait 40\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto* resume = test_support::FindEvent(r.trace, "resume", nlohmann::json::object());
    // The pointer is null when nothing matches, so this must come before the two reads through it.
    ASSERT_NE(resume, nullptr) << "the attack went on";
    const int resumed = (*resume)["frame"];
    const double resumedAt = (*resume)["time"];
    // Counted over the whole run: the single event belongs to the level's first start, and a
    // second would mean that the resume had run the start again.
    EXPECT_EQ(r.Events("fall").size(), 1u) << "one fall, one fright circle, one push";
    EXPECT_EQ(r.Events("level").size(), 1u) << "no new start";

    // The nests pour again at once: a new share each, the first attacker within seconds.
    std::vector<std::string> resumedNests;
    // Each spawn event in the resume frame must be a "resume". The names gathered here are checked
    // against the sound sources further down.
    for (const auto& e : r.Events("spawn")) {
        if (e["frame"] == resumed) {
            EXPECT_EQ(e["what"], "resume") << e;
            resumedNests.push_back(e["nest"]);
        }
    }
    ASSERT_FALSE(resumedNests.empty());
    double firstRelease = -1;
    for (const auto& e : r.Events("attacker")) {
        // Only later frames count, so an attacker from before the fail is not taken. A resume at
        // 12.0 s and a first attacker at 13.5 s give 1.5.
        if (e["what"] == "spawned" && e["frame"] > resumed) {
            firstRelease = e["time"].get<double>() - resumedAt;
            break;
        }
    }
    // The -1 for "none came" would pass the upper limit below, so it has to be ruled out first.
    ASSERT_GE(firstRelease, 0.0) << "attackers came after the reward";
    EXPECT_LE(firstRelease, 3.0) << "something happens within a few seconds";

    // The nests' loop plays only with their pouring: at the resume, from the nests that pour.
    const int fail = FrameOfFirst(r.trace, "status", {{"status", "Fail"}});
    for (const auto& e : r.Events("sound")) {
        // Sounds from before the fail are left out, since the nests also poured in the first
        // attack.
        if (e["frame"] > fail && e["clip"].get<std::string>().find("tooth") != std::string::npos) {
            EXPECT_EQ(e["frame"], resumed) << e;
            EXPECT_THAT(resumedNests, ::testing::Contains(e["source"].get<std::string>()));
        }
    }
    // And the level reaches its end.
    int ended = -1;
    // Takes the first ending after the resume. Without one, `ended` stays -1 and the check below
    // fails.
    for (const auto& e : r.Events("status")) {
        if (e["frame"] > resumed && (e["status"] == "Win" || e["status"] == "Fail")) {
            ended = e["frame"];
            break;
        }
    }
    EXPECT_GT(ended, resumed) << "won or lost again";
}

}  // namespace
}  // namespace scenario_test
