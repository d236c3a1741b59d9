/*
 * Exercises MediationAdProvider directly on the fixture's SDK, without the facade, and reads
 * loads, showings and revenue reports from the trace. After Init the provider requests its first
 * ads; a failed load schedules a retry with a growing delay, while a closed or undisplayable ad is
 * replaced at once. Callbacks given to a showing are answered when the ad closes, after the next
 * load has started. Some tests raise SDK events by hand to repeat them or deliver them late. The
 * last test covers NullAdProvider, which needs neither engine nor SDK.
 */
#include "services/mediation_ad_provider.h"

#include "engine/core/time.h"
#include "services/null_ad_provider.h"
#include "services_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace services_test {
namespace {

using GameFramework::MediationAdProvider;

// Owns the provider under test. StartProvider returns with the first loads already answered, so
// SDK settings that should affect those loads must be changed before it is called.
class MediationAdProviderTest : public ServicesFixture {
  protected:
    // A started provider, its SDK initialised and its first loads answered.
    MediationAdProvider& StartProvider() {
        provider_ = std::make_unique<MediationAdProvider>(AppConfig());
        provider_->Init();
        RunFor(sdk().settings().initDelay + sdk().settings().loadLatency);
        return *provider_;
    }

    // Unscaled seconds from each failed load of `format` to the load that follows it.
    std::vector<double> RetryGaps(const std::string& format) const {
        auto failed = Ad(format, "load_failed");
        auto loads = Ad(format, "load");
        std::vector<double> gaps;
        // Load i fails as failure i, and its retry is load i + 1. With loads at 0, 2.25 and 6.5 s
        // that fail 0.25 s later, the gaps are 2 and 4. A last failure whose retry is still
        // pending is skipped. The pairing holds only while nothing else requests a load of that
        // format.
        for (std::size_t i = 0; i < failed.size() && i + 1 < loads.size(); ++i) {
            gaps.push_back(loads[i + 1]["unscaled"].get<double>() -
                           failed[i]["unscaled"].get<double>());
        }
        return gaps;
    }

    // As a member of the derived fixture it is destroyed before the base fixture's own members.
    std::unique_ptr<MediationAdProvider> provider_;
};

// A retry comes at its delay or in the frame after it, never before.
void ExpectGaps(const std::vector<double>& gaps, const std::vector<double>& delays) {
    // Stops this helper before it indexes past the shorter list; the calling test itself goes on.
    ASSERT_EQ(gaps.size(), delays.size());
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        // The small tolerance absorbs rounding from subtracting two clock readings.
        EXPECT_GE(gaps[i], delays[i] - 1e-6) << "retry " << i;
        EXPECT_LE(gaps[i], delays[i] + kFrame + 1e-6) << "retry " << i;
    }
}

TEST_F(MediationAdProviderTest, FailedLoadsRetryWithBackOffInRealTimeWhateverTheTimeScale) {
    // The delay doubles with each failure and stops growing at 64 s, so the seventh retry waits 64
    // s and not 128 s. The delays add up to 190 s, and with eight loads of 0.25 s each that is the
    // time run below.
    const std::vector<double> delays{2, 4, 8, 16, 32, 64, 64};
    // With a scale of 0 the game clock stands still, so a retry timed by it would never come; at
    // 0.25 it would be late and at 3 early. The same gaps are expected for all four.
    for (float scale : {1.0f, 0.25f, 0.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        StartEngine(VANTLE_APP_DATA_DIR);
        engine::Time::SetTimeScale(scale);
        // Must be off before the provider starts, since StartProvider already waits for the answer
        // to the first load.
        sdk().settings().fill = false;
        // StartProvider builds the new provider before its assignment would release the old one,
        // so the old one is dropped here to keep the two from overlapping.
        provider_.reset();
        StartProvider();
        // The first load and seven retries, each failing after 0.25 s.
        RunFor(8 * 0.25 + 190.0);
        ExpectGaps(RetryGaps("rewarded"), delays);
        ExpectGaps(RetryGaps("interstitial"), delays);
        EXPECT_EQ(provider_->rewardedRetryAttempt(), 8) << "the counter goes on past the cap";
        EXPECT_TRUE(Ad("app_open", "load").empty()) << "app-open loads are never retried";
        EXPECT_EQ(Ad("banner", "banner_create").size(), 1u) << "banner loads are not retried";
    }
}

TEST_F(MediationAdProviderTest, ALoadedAdRestartsTheBackOffOfItsFormatOnly) {
    // Both first loads fail inside StartProvider, which leaves each format with one failure and a
    // retry due 2 s later.
    sdk().settings().fill = false;
    MediationAdProvider& provider = StartProvider();
    ASSERT_EQ(provider.rewardedRetryAttempt(), 1);
    ASSERT_EQ(provider.interstitialRetryAttempt(), 1);
    // An extra rewarded load fails too: only the rewarded counter moves.
    provider.LoadRewarded();
    RunFor(0.25);
    EXPECT_EQ(provider.rewardedRetryAttempt(), 2);
    EXPECT_EQ(provider.interstitialRetryAttempt(), 1);

    sdk().settings().fill = true;
    // The retry of the first failure is due after 2 s. The extra load was the second failure, so
    // its retry waits 4 s. With 0.25 s for the load to be answered, 4.5 s cover both.
    RunFor(4.5);  // both pending retries load
    EXPECT_EQ(provider.rewardedRetryAttempt(), 0);
    EXPECT_EQ(provider.interstitialRetryAttempt(), 0);
    ASSERT_TRUE(provider.IsRewardedReady());

    // The next failure after a success waits 2 s again.
    sdk().settings().fill = false;
    provider.ShowRewarded("hint", nullptr);
    RunFor(kFrame);
    ASSERT_TRUE(sdk().CloseAd());
    // Closing the ad starts a reload, which fails 0.25 s later, so half a second is enough to see
    // the failure but too short for its retry.
    RunFor(0.5);
    EXPECT_EQ(provider.rewardedRetryAttempt(), 1);
    // Taken from the trace and not from the current time, because the failure happened somewhere
    // inside the last wait.
    const double failedAt = Ad("rewarded", "load_failed").back()["unscaled"];
    const std::size_t loads = Ad("rewarded", "load").size();
    RunFor(2.0 + kFrame);
    ASSERT_EQ(Ad("rewarded", "load").size(), loads + 1);
    ExpectGaps({Ad("rewarded", "load").back()["unscaled"].get<double>() - failedAt}, {2.0});
}

TEST_F(MediationAdProviderTest, APendingRetryIsNotCancelledByALoadAfterAShowing) {
    MediationAdProvider& provider = StartProvider();
    // Turned off only now, so that there is a loaded ad to show but its replacement fails.
    sdk().settings().fill = false;
    provider.ShowRewarded("hint", nullptr);
    RunFor(kFrame);
    sdk().CloseAd();  // reloads, which fails: retry in 2 s
    RunFor(0.5);
    const std::size_t before = Ad("rewarded", "load").size();
    provider.LoadRewarded();  // another load meanwhile
    RunFor(2.0 + kFrame);
    // One load is the explicit one and the other is the retry. The reload fails 0.25 s after the
    // close, so its retry comes at about 2.25 s, inside the window. The explicit load fails at
    // about 0.75 s as the second failure and would retry only after 4 s more, outside it.
    EXPECT_EQ(Ad("rewarded", "load").size(), before + 2) << "the pending retry still ran";
}

TEST_F(MediationAdProviderTest, RewardedShowingAnswersWhetherTheRewardCameBeforeTheClose) {
    // Watching for 1.25 s is enough for the reward and 0.25 s is not. The third case watches just
    // as long as the first, so only the SDK setting can turn its answer to false.
    struct Case {
        const char* name;
        bool rewardOn;
        double watch;
        bool expected;
    } cases[] = {
        {"watched long enough", true, 1.25, true},
        {"closed before the reward", true, 0.25, false},
        {"the SDK grants no reward", false, 1.25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine(VANTLE_APP_DATA_DIR);
        sdk().settings().reward = c.rewardOn;
        provider_.reset();
        MediationAdProvider& provider = StartProvider();
        std::vector<bool> answers;
        std::size_t loadsWhenAnswered = 0;
        provider.ShowRewarded("win_more_coin", [&](bool earned) {
            answers.push_back(earned);
            // Counted inside the callback, because a count taken after the close could not tell
            // whether the load or the answer came first.
            loadsWhenAnswered = Ad("rewarded", "load").size();
        });
        RunFor(c.watch);
        const std::size_t loadsBeforeClose = Ad("rewarded", "load").size();
        ASSERT_TRUE(sdk().CloseAd());
        RunFor(kFrame);
        EXPECT_EQ(answers, std::vector<bool>{c.expected});
        EXPECT_EQ(loadsWhenAnswered, loadsBeforeClose + 1)
            << "the next load starts before the requester hears back";
        // Leaves time for the replacement ad to load and for any straggling event of the closed
        // showing to arrive.
        RunFor(3.0);
        EXPECT_EQ(answers.size(), 1u) << "no late reward or event answers again";
    }
}

TEST_F(MediationAdProviderTest, RepeatedOrLateEventsOfAShowingNeverAnswerOrRewardAgain) {
    MediationAdProvider& provider = StartProvider();
    ads::RewardedAdEvents& rewarded = sdk().rewardedEvents;
    // Details for the events raised by hand below.
    ads::AdInfo info;
    info.format = ads::AdFormat::Rewarded;
    std::vector<std::string> answers;
    // Makes a callback that records its placement with the result, so an answer that went to the
    // wrong showing can be told from a correct one.
    auto answer = [&](const char* placement) {
        return [&answers, placement](bool earned) {
            answers.push_back(fmt::format("{} {}", placement, earned));
        };
    };
    provider.ShowRewarded("hint", answer("hint"));
    RunFor(1.25);  // watched long enough
    ASSERT_TRUE(sdk().CloseAd());
    RunFor(kFrame);
    rewarded.hidden.Raise(info.adUnitId, info);  // the same showing reported closed again
    RunFor(1.0);
    EXPECT_EQ(answers, std::vector<std::string>{"hint true"}) << "one showing, one reward";

    // A reward of the closed showing arriving after the next one was asked for stays with its
    // own showing.
    provider.ShowRewarded("skip", answer("skip"));
    rewarded.rewardReceived.Raise(info.adUnitId, ads::Reward{}, info);
    // One frame is too short for this showing to earn a reward itself, so a "skip true" could only
    // come from the late event raised above.
    RunFor(kFrame);
    ASSERT_TRUE(sdk().CloseAd());
    RunFor(kFrame);
    EXPECT_EQ(answers, (std::vector<std::string>{"hint true", "skip false"}));

    int closed = 0;
    provider.ShowInterstitial("win", [&] { ++closed; });
    RunFor(kFrame);
    ASSERT_TRUE(sdk().CloseAd());
    RunFor(kFrame);
    // An interstitial reported closed a second time must not run the continuation again, since the
    // caller may move the game on in it.
    sdk().interstitialEvents.hidden.Raise(info.adUnitId, info);
    RunFor(kFrame);
    EXPECT_EQ(closed, 1);
}

TEST_F(MediationAdProviderTest, ASecondShowingReplacesTheFirstCallback) {
    // The provider keeps one rewarded callback at a time, and asking for a showing replaces it
    // even when the SDK then refuses that showing.
    MediationAdProvider& provider = StartProvider();
    std::vector<std::string> answered;
    provider.ShowRewarded("hint", [&](bool) { answered.push_back("first"); });
    RunFor(kFrame);
    // The SDK refuses the second showing (one is open) and the provider reloads.
    provider.ShowRewarded("skip_level", [&](bool) { answered.push_back("second"); });
    RunFor(kFrame);
    EXPECT_EQ(Ad("rewarded", "display_failed").size(), 1u);
    EXPECT_TRUE(answered.empty()) << "a display failure answers nothing";
    ASSERT_TRUE(sdk().CloseAd());
    RunFor(kFrame);
    // The ad that closes is the one opened for the first request, yet its answer goes to the
    // callback stored last. The first callback is never run.
    EXPECT_EQ(answered, std::vector<std::string>{"second"});
}

TEST_F(MediationAdProviderTest, DisplayFailuresReloadAtOnceWithoutAnswering) {
    MediationAdProvider& provider = StartProvider();
    // Set after the start, so the ads are loaded and ready and it is their display that fails.
    sdk().settings().displayFail = true;
    bool rewardedAnswered = false;
    bool interstitialAnswered = false;
    const std::size_t rewardedLoads = Ad("rewarded", "load").size();
    const std::size_t interLoads = Ad("interstitial", "load").size();
    provider.ShowRewarded("hint", [&](bool) { rewardedAnswered = true; });
    provider.ShowInterstitial("win", [&] { interstitialAnswered = true; });
    RunFor(kFrame);
    EXPECT_EQ(Ad("rewarded", "display_failed").size(), 1u);
    EXPECT_EQ(Ad("interstitial", "display_failed").size(), 1u);
    // Exactly one more load within a single frame: the replacement is requested directly, without
    // the 2 s wait of a failed load.
    EXPECT_EQ(Ad("rewarded", "load").size(), rewardedLoads + 1);
    EXPECT_EQ(Ad("interstitial", "load").size(), interLoads + 1);
    // Longer than the first retry delay and a load together, so an answer or a retry that was
    // merely postponed would have shown up.
    RunFor(3.0);
    EXPECT_FALSE(rewardedAnswered);
    EXPECT_FALSE(interstitialAnswered);
    EXPECT_EQ(provider.rewardedRetryAttempt(), 0) << "display failures leave the back-off alone";
}

TEST_F(MediationAdProviderTest, AClosedInterstitialReloadsThenRunsItsCallback) {
    MediationAdProvider& provider = StartProvider();
    int runs = 0;
    std::size_t loadsWhenRun = 0;
    provider.ShowInterstitial("win", [&] {
        ++runs;
        // Read inside the callback to prove the order: the replacement is already requested when
        // the caller takes over.
        loadsWhenRun = Ad("interstitial", "load").size();
    });
    RunFor(kFrame);
    const std::size_t loadsBeforeClose = Ad("interstitial", "load").size();
    ASSERT_TRUE(sdk().CloseAd());
    RunFor(kFrame);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(loadsWhenRun, loadsBeforeClose + 1);
}

TEST_F(MediationAdProviderTest, EveryPaidImpressionOfEveryFormatIsReportedInDollars) {
    MediationAdProvider& provider = StartProvider();
    const ads::AppAdConfig config = AppConfig();
    // The provider creates the banner but does not show it by itself; no facade is present here to
    // do so.
    provider.ShowBanner();  // the banner's impression
    RunFor(kFrame);
    provider.ShowRewarded("hint", nullptr);
    RunFor(kFrame);
    // Each full-screen ad is closed before the next is asked for, as the SDK refuses a showing
    // while another is open.
    sdk().CloseAd();
    RunFor(kFrame);
    provider.ShowInterstitial("win", nullptr);
    RunFor(kFrame);
    sdk().CloseAd();
    RunFor(kFrame);
    // App-open ads are not among the first loads, so this one has to be requested and waited for.
    provider.LoadAppOpen();
    RunFor(0.25);
    ASSERT_TRUE(provider.IsAppOpenReady());
    provider.ShowAppOpen();
    RunFor(kFrame);
    sdk().CloseAd();
    RunFor(kFrame);

    auto reports = Events("attribution");
    std::vector<std::string> units;
    for (const auto& r : reports) {
        units.push_back(r["ad_unit"]);
        EXPECT_EQ(r["source"], "local_ads_mediation");
        EXPECT_EQ(r["currency"], "USD");
        EXPECT_DOUBLE_EQ(r["revenue"].get<double>(), 0.015);
        EXPECT_EQ(r["network"], ads::kTestNetworkName);
        EXPECT_EQ(r["queued"], true);
    }
    // The reports must follow the order in which the ads were shown above, one for each format.
    EXPECT_EQ(units,
              (std::vector<std::string>{config.bannerAdUnitId, config.rewardedAdUnitId,
                                        config.interstitialAdUnitId, config.appOpenAdUnitId}));
    // Guards the indexed checks that follow; the placement of a report is the one its showing was
    // asked for with.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[1]["placement"], "hint");
    EXPECT_EQ(reports[2]["placement"], "win");
    EXPECT_EQ(Ad("app_open", "load").size(), 2u) << "a closed app-open ad reloads";
}

TEST_F(MediationAdProviderTest, BeforeTheSdkIsReadyNothingIsReadyAndNothingIsAnnounced) {
    int announced = 0;
    // The list is shared by the whole program, so the handler is registered before Init and would
    // miss nothing, even an announcement made inside that call.
    auto id = GameFramework::IAdProvider::OnAdsInitialized.Add([&] { ++announced; });
    MediationAdProvider provider(AppConfig());
    provider.Init();
    EXPECT_EQ(announced, 0) << "Init returns before the SDK is ready";
    EXPECT_FALSE(provider.IsRewardedReady());
    EXPECT_FALSE(provider.IsInterstitialReady());
    RunFor(sdk().settings().initDelay);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(provider.IsRewardedReady()) << "still loading";
    // The handler refers to a local variable and the list outlives this test, so leaving it
    // registered would let a later announcement write to a dead stack slot.
    GameFramework::IAdProvider::OnAdsInitialized.Remove(id);
}

TEST_F(MediationAdProviderTest, ADestroyedProviderLeavesNoWorkBehind) {
    // Failing loads are what leave a retry pending, the work most likely to outlast the provider.
    sdk().settings().fill = false;
    StartProvider();  // a retry is pending, every SDK event has a handler
    provider_.reset();
    const std::size_t loads = Ad("rewarded", "load").size();
    // The retry would have been due 2 s after the failure, so 5 s would bring it out if the
    // provider's destruction had not cancelled it.
    RunFor(5.0);
    EXPECT_EQ(Ad("rewarded", "load").size(), loads);
}

TEST_F(MediationAdProviderTest, WithoutConfigurationNothingStartsAndNothingIsReady) {
    MediationAdProvider provider(std::nullopt);
    provider.Init();
    // Load and banner requests are accepted and ignored, so callers need not know that the
    // configuration is absent.
    provider.LoadRewarded();
    provider.CreateBanner();
    RunFor(2.0);
    EXPECT_TRUE(Events("ad").empty());
    EXPECT_FALSE(provider.IsRewardedReady());
    EXPECT_FALSE(provider.IsInterstitialReady());
    EXPECT_FALSE(provider.IsAppOpenReady());
    // The problem is logged once, not again for each later request.
    EXPECT_EQ(Events("log").size(), 1u);
}

TEST(NullAdProvider, GrantsRewardsAtOnceAndServesNothingElse) {
    // Runs as a plain test because the answers come inside the calls, with no time to advance.
    GameFramework::NullAdProvider provider;
    provider.Init();
    provider.LoadRewarded();
    provider.LoadInterstitial();
    provider.LoadAppOpen();
    std::vector<bool> answers;
    provider.ShowRewarded("hint", [&](bool earned) { answers.push_back(earned); });
    EXPECT_EQ(answers, std::vector<bool>{true}) << "answered inside the call";
    provider.ShowRewarded("hint", nullptr);
    bool closed = false;
    provider.ShowInterstitial("win", [&] { closed = true; });
    // The continuation of an interstitial is not run here, unlike the reward callback, so a caller
    // must not wait for it to carry on.
    EXPECT_FALSE(closed);
    // Readiness stays false although rewards are granted, so code that asks first will not reach
    // the instant reward.
    EXPECT_FALSE(provider.IsRewardedReady());
    EXPECT_FALSE(provider.IsInterstitialReady());
    EXPECT_FALSE(provider.IsAppOpenReady());
}

}  // namespace
}  // namespace services_test
