/*
 * Checks analytics events from the call that builds them to the form they take in the trace.
 * TrackingManager and AdAnalytics collect named parameters in a map, send them as one event and
 * leave the map empty, so a parameter left behind would leak into the next event. The fixture
 * turns trace entries back into name and parameter lists, which makes order part of each
 * comparison. The last tests put a GameTimer in the scene and move the clock and the window focus
 * to see which play times it reports.
 */
#include "services/ad_analytics.h"
#include "services/game_timer.h"
#include "services/tracking_manager.h"

#include "engine/core/time.h"
#include "services_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace services_test {
namespace {

using MyGame::AdAnalytics;
using MyGame::TrackingManager;

// One finished event as the trace shows it: its name and its parameters in order.
struct Sent {
    std::string name;
    // A vector of pairs, not a map, so that two lists with the same parameters in a different
    // order compare unequal.
    std::vector<std::pair<std::string, engine::TraceFields>> params;
};

class AnalyticsTest : public ServicesFixture {
  protected:
    // Returns what was sent since the trace was last cleared; tests that run several cases clear
    // it before each call.
    std::vector<Sent> SentEvents() const {
        std::vector<Sent> out;
        for (const auto& e : Events("analytics")) {
            Sent sent{e["name"], {}};
            for (const auto& [name, value] : e["params"].items()) {
                sent.params.emplace_back(name, value);
            }
            out.push_back(std::move(sent));
        }
        return out;
    }
};

using P = std::vector<std::pair<std::string, engine::TraceFields>>;

TEST_F(AnalyticsTest, EachOperationSendsItsEventWithItsParametersInOrder) {
    MyGame::LevelRecord record;
    // Every counter has its own value, so a parameter filled from the wrong field shows up. The
    // coins are set as well, yet neither the win nor the fail event is expected to carry them.
    record.levelId = 7;
    record.coin = 100;
    record.undoUsed = 1;
    record.replayUsed = 2;
    record.tipsUsed = 3;
    // Play times are sent as minute buckets in text form: 150 s in total becomes "2" and 20 s in
    // the current stretch becomes "0". An unset value is still sent, as null.
    struct Case {
        std::function<void(TrackingManager&)> call;
        std::string event;
        P params;
    } cases[] = {
        {[](auto& t) { t.TrackGameStart("play", 4); },
         "game_start",
         {{"level", 4}, {"where", "play"}}},
        {[&](auto& t) { t.TrackGameWin(record, "forest"); },
         "game_win",
         {{"level", 7},
          {"undo_used", 1},
          {"tips_used", 3},
          {"replay_used", 2},
          {"background", "forest"}}},
        {[&](auto& t) { t.TrackGameFail(record); },
         "game_fail",
         {{"level", 7}, {"undo_used", 1}, {"tips_used", 3}, {"replay_used", 2}}},
        {[](auto& t) { t.TrackGameReward(7, "win"); },
         "game_reward",
         {{"level", 7}, {"where", "win"}}},
        {[](auto& t) { t.TrackGameTime(150, 20); },
         "game_time",
         {{"total", "2"}, {"current", "0"}}},
        {[](auto& t) { t.TrackShopSkin("role", "knight"); }, "shop_skin", {{"role", "knight"}}},
        {[](auto& t) { t.TrackUndoUsed(5); }, "undo_used", {{"level", 5}}},
        {[](auto& t) { t.TrackReplayUsed(6); }, "replay_used", {{"level", 6}}},
        {[](auto& t) { t.TrackSignIn(3, 2); }, "sign_in", {{"day", 3}, {"claim_times", 2}}},
        {[](auto& t) { t.TrackUnscrewUsed(9); }, "unscrew_used", {{"level", 9}}},
        {[](auto& t) { t.Track("custom", "value", 1.5); }, "custom", {{"value", 1.5}}},
        {[](auto& t) { t.Track("custom", "unset", std::monostate{}); },
         "custom",
         {{"unset", nullptr}}},
    };
    // All cases go through the same instance and its shared map, which is why the map is checked
    // after each of them.
    TrackingManager& tracking = TrackingManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        events.clear();
        c.call(tracking);
        auto sent = SentEvents();
        // Has to be an ASSERT, because the next lines index the first event.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, c.event);
        EXPECT_EQ(sent[0].params, c.params);
        EXPECT_TRUE(TrackingManager::params().empty()) << "the map is empty after every event";
    }
}

TEST(MinuteBucket, CutsPlayTimeIntoHalfAndWholeMinutes) {
    // Half minutes exist only below one minute: 30 to 59 s give "0.5", but 119 s give "1" and not
    // "1.5". From 60 s on the seconds are cut off, never rounded up, so 3599 s stay at "59". A
    // negative time falls into "0".
    const std::pair<int, const char*> cases[] = {
        {0, "0"},   {29, "0"},  {30, "0.5"}, {59, "0.5"},  {60, "1"},
        {119, "1"}, {120, "2"}, {-5, "0"},   {3599, "59"}, {3600, "60"},
    };
    for (const auto& [seconds, bucket] : cases) {
        EXPECT_EQ(TrackingManager::ToMinuteBucket(seconds), bucket) << seconds;
    }
}

TEST(AnalyticsParams, ARepeatedNameIsRefusedAndDropsTheEventBeingBuilt) {
    MyGame::AnalyticsParams params;
    params.Add("level", 3);
    // The refusal also discards the "level" added before it, so whoever catches the exception
    // starts again with an empty map.
    EXPECT_THROW(params.Add("level", 4), engine::DuplicateKeyException);
    EXPECT_TRUE(params.empty()) << "nothing of the broken event reaches the next one";
}

TEST(AnalyticsParams, DescribeListsNameAndValueInOrder) {
    MyGame::AnalyticsParams params;
    EXPECT_EQ(params.Describe(), "");
    params.Add("level", 3);
    params.Add("revenue", 0.015);
    params.Add("network", std::string("Local"));
    params.Add("error", std::monostate{});
    // Every entry is followed by a comma and a space, the last one included, and an unset value
    // leaves nothing after its colon.
    EXPECT_EQ(params.Describe(), "level: 3, revenue: 0.015, network: Local, error: , ");
}

TEST_F(AnalyticsTest, InterstitialStepLeavesOutEmptyPartsButKeepsTheNetwork) {
    // An empty "from" is left out just like an absent one, and so are an empty step and an empty
    // error. The network is always sent and keeps the difference: absent becomes null, empty stays
    // an empty string.
    struct Case {
        std::optional<std::string> from;
        std::string step;
        std::optional<std::string> network;
        std::string error;
        P params;
    } cases[] = {
        {"win",
         "show",
         "Net",
         "7",
         {{"from", "win"},
          {"adType", "iv"},
          {"step", "show"},
          {"networkName", "Net"},
          {"errorCode", "7"}}},
        {std::nullopt, "", std::nullopt, "", {{"adType", "iv"}, {"networkName", nullptr}}},
        {"", "load", "", "", {{"adType", "iv"}, {"step", "load"}, {"networkName", ""}}},
    };
    for (const Case& c : cases) {
        events.clear();
        AdAnalytics::TrackInterstitialStep(c.from, c.step, c.network, c.error);
        auto sent = SentEvents();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, AdAnalytics::kInterstitialStepEvent);
        EXPECT_EQ(sent[0].params, c.params);
    }
}

TEST_F(AnalyticsTest, AdRevenueEventCarriesEveryFieldInOrder) {
    AdAnalytics::TrackAdRevenueEvent("DE", 0.015, "Net", "c3baac347a94d6d8", "rewarded", "hint",
                                     "local");
    auto sent = SentEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "ad_revenue");
    EXPECT_EQ(sent[0].params, (P{{"countryCode", "DE"},
                                 {"revenue", 0.015},
                                 {"networkName", "Net"},
                                 {"adUnitId", "c3baac347a94d6d8"},
                                 {"adFormat", "rewarded"},
                                 {"placement", "hint"},
                                 {"adSource", "local"}}));
    // DescribeParams reads the map that the event was built in, so an empty text shows that
    // sending cleared it.
    EXPECT_EQ(AdAnalytics::DescribeParams(), "") << "empty after the send step";
    AdAnalytics::SendEvent("ad_click", "where", std::string("win"));
    // The revenue event is still in the trace, so the new one is the last entry. Its single
    // parameter shows that nothing of the earlier seven came along.
    EXPECT_EQ(SentEvents().back().params, (P{{"where", "win"}}));
}

// Adds a running GameTimer to the analytics fixture. The timer is created before the clock moves,
// so its total matches the game time the tests run to.
class GameTimerTest : public AnalyticsTest {
  protected:
    GameTimerTest() { engine::GameObject::Create("GameTimer").AddComponent<MyGame::GameTimer>(); }
    // Runs until the game clock reads `seconds`.
    void RunUntil(double seconds) { RunFor(seconds - engine::Time::time()); }
    P LastGameTime() const {
        auto sent = SentEvents();
        EXPECT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().name, "game_time");
        return sent.empty() ? P{} : sent.back().params;
    }
};

TEST_F(GameTimerTest, LosingFocusBeforeEverGainingItCountsFromTheStart) {
    RunUntil(75.0);
    engine().SetFocus(false);
    // Without any focus gained, the current stretch starts at zero like the total, so both are 75
    // s and fall into bucket "1".
    EXPECT_EQ(LastGameTime(), (P{{"total", "1"}, {"current", "1"}}));
}

TEST_F(GameTimerTest, LosingFocusReportsTotalAndSinceFocusWasGained) {
    // From 10 to 45 s the total is 45 s and the stretch 35 s, both "0.5". From 130 to 150 s the
    // total of 150 s gives "2", while the stretch of 20 s gives "0". The clock runs on between
    // cases, so their times must ascend.
    struct Case {
        double gained;
        double lost;
        P params;
    } cases[] = {
        {10.0, 45.0, {{"total", "0.5"}, {"current", "0.5"}}},
        {130.0, 150.0, {{"total", "2"}, {"current", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lost);
        RunUntil(c.gained - 1.0);
        // Focus is dropped one second early so that gaining it at c.gained is a real change. This
        // sends a report of its own, which is why only the last one is compared.
        engine().SetFocus(false);
        RunUntil(c.gained);
        engine().SetFocus(true);
        RunUntil(c.lost);
        engine().SetFocus(false);
        EXPECT_EQ(LastGameTime(), c.params);
        engine().SetFocus(true);
    }
}

}  // namespace
}  // namespace services_test
