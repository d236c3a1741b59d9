/*
 * Checks the ad SDK's contract through its events, its trace and the calls its presenter receives.
 * Time moves when a test runs engine frames, so a test can tell what happens inside a call from
 * what arrives later from the loop. Most tests start the SDK, bring an ad to the ready state, act
 * on it and compare the exact order of events. Several subscribe handlers that capture local
 * variables, so the handlers must not run after their test body or loop pass has ended.
 */
#include "ad_test_support.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scenario.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

namespace ads::testing {
namespace {

using ::testing::ElementsAre;

// Adds load helpers that wait for the ad to be ready. They are public because the table cases call
// them through an AdSdkTest reference, which protected access from the derived test classes would
// not allow.
class AdSdkTest : public AdSdkFixture {
  public:
    void LoadRewarded() {
        sdk().LoadRewarded(kRewardedUnit);
        RunFor(sdk().settings().loadLatency);
        // A failed ASSERT returns from this helper alone; the calling test carries on after it.
        ASSERT_TRUE(sdk().IsRewardedReady(kRewardedUnit));
    }
    void LoadInterstitial() {
        sdk().LoadInterstitial(kInterstitialUnit);
        RunFor(sdk().settings().loadLatency);
        ASSERT_TRUE(sdk().IsInterstitialReady(kInterstitialUnit));
    }
};

// The event has to come from the frame loop and exactly once, even when Initialize is called
// twice.
TEST_F(AdSdkTest, InitialisedEventComesOnceLaterFromTheLoopAndTheKeyStaysOutOfTheTrace) {
    int initialised = 0;
    sdk().onInitialized.Subscribe([&](const SdkConfiguration& configuration) {
        EXPECT_TRUE(configuration.testAds);
        ++initialised;
    });
    sdk().SetSdkKey(kSdkKey);
    sdk().Initialize();
    EXPECT_EQ(initialised, 0) << "Initialize must return before the event";
    // The initialisation delay outlasts this first frame and is over by the second, which pins the
    // event to the second frame.
    engine().Frame(kFrame);
    EXPECT_EQ(initialised, 0) << "the initialisation delay has not passed";
    EXPECT_FALSE(sdk().IsInitialized());
    engine().Frame(kFrame);
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(sdk().IsInitialized());

    sdk().Initialize();
    RunFor(2.0);
    EXPECT_EQ(initialised, 1) << "a second Initialize starts nothing";
    // Guards the two indexed reads below, which would be out of range on a shorter list.
    ASSERT_GE(adEvents.size(), 2u);
    EXPECT_EQ(adEvents[0]["what"], "init");
    EXPECT_EQ(adEvents[1]["what"], "initialized");
    // Each event is searched as whole text, so the key would be found in any field it ended up in.
    for (const auto& event : adEvents) {
        EXPECT_EQ(event.dump().find(kSdkKey), std::string::npos) << event.dump();
    }
    for (const auto& event : logEvents) {
        EXPECT_EQ(event.dump().find(kSdkKey), std::string::npos) << event.dump();
    }
}

// A missing key is thrown at the caller at once rather than reported through an event.
TEST_F(AdSdkTest, InitializeWithoutAKeyIsAProgrammingError) {
    EXPECT_THROW(sdk().Initialize(), engine::InvalidOperationException);
}

// Calls made too early must neither throw nor answer inside the call; the failure arrives with the
// next frame.
TEST_F(AdSdkTest, CallsBeforeInitialisationFailThroughTheirEvents) {
    std::vector<AdErrorCode> codes;
    sdk().rewardedEvents.loadFailed.Subscribe(
        [&](const std::string&, const AdError& error) { codes.push_back(error.code); });
    sdk().interstitialEvents.displayFailed.Subscribe(
        [&](const std::string&, const AdError& error, const AdInfo&) {
            codes.push_back(error.code);
        });
    sdk().bannerEvents.loadFailed.Subscribe(
        [&](const std::string&, const AdError& error) { codes.push_back(error.code); });

    sdk().LoadRewarded(kRewardedUnit);
    sdk().ShowInterstitial(kInterstitialUnit, "pause");
    sdk().CreateBanner(kBannerUnit, BannerPosition::BottomCenter);
    sdk().ShowBanner(kBannerUnit);
    EXPECT_TRUE(codes.empty()) << "no event inside the calls";
    engine().Frame(kFrame);
    // Four calls give three errors, in call order: the rewarded load, the interstitial show and
    // the banner create. ShowBanner on a banner that was never made adds none.
    EXPECT_THAT(codes, ElementsAre(AdErrorCode::NotInitialized, AdErrorCode::NotInitialized,
                                   AdErrorCode::NotInitialized));
    EXPECT_FALSE(sdk().IsRewardedReady(kRewardedUnit));

    // Starting the SDK afterwards does not replay the early calls; the banner has to be created
    // and shown again.
    StartSdk();
    RunFor(1.0);
    EXPECT_FALSE(sdk().IsBannerOnScreen(kBannerUnit)) << "the early create made no banner";
    EXPECT_TRUE(presenter->banners.empty());

    sdk().CreateBanner(kBannerUnit, BannerPosition::BottomCenter);
    sdk().ShowBanner(kBannerUnit);
    RunFor(sdk().settings().loadLatency + kFrame);
    EXPECT_TRUE(sdk().IsBannerOnScreen(kBannerUnit));
    // The trace covers both attempts: the first three entries belong to the early calls, the last
    // four to the calls after the start.
    EXPECT_THAT(Whats(AdFormat::Banner),
                ElementsAre("banner_create", "banner_show", "load_failed", "banner_create",
                            "banner_show", "loaded", "revenue"));
}

// Fixes the order of events for a full rewarded showing. Code that grants rewards relies on the
// reward coming after displayed and before hidden.
TEST_F(AdSdkTest, RewardedShowingReportsDisplayedRevenueRewardHiddenInOrder) {
    StartSdk();
    LoadRewarded();
    std::vector<std::string> order;
    auto& events = sdk().rewardedEvents;
    events.displayed.Subscribe(
        [&](const std::string&, const AdInfo&) { order.push_back("displayed"); });
    events.revenuePaid.Subscribe([&](const std::string& unit, const AdInfo& info) {
        EXPECT_EQ(unit, kRewardedUnit);
        EXPECT_EQ(info.adUnitId, kRewardedUnit);
        EXPECT_EQ(info.placement, "win_bonus");
        EXPECT_EQ(info.networkName, kTestNetworkName);
        EXPECT_DOUBLE_EQ(info.revenue, 0.015);
        order.push_back("revenue");
    });
    events.rewardReceived.Subscribe([&](const std::string&, const Reward& reward, const AdInfo&) {
        EXPECT_GT(reward.amount, 0);
        order.push_back("reward");
    });
    events.hidden.Subscribe([&](const std::string&, const AdInfo&) { order.push_back("hidden"); });

    sdk().ShowRewarded(kRewardedUnit, "win_bonus");
    // Checked before any frame has run, so the ad is used up by the show call itself and not by a
    // later event.
    EXPECT_FALSE(sdk().IsRewardedReady(kRewardedUnit)) << "the shown ad is used up";
    ASSERT_TRUE(sdk().openPanel().has_value());
    EXPECT_EQ(sdk().openPanel()->format, AdFormat::Rewarded);
    EXPECT_DOUBLE_EQ(sdk().openPanel()->rewardTime, 1.0);
    // Nothing else has reached the presenter so far: loading an ad makes no presenter call.
    EXPECT_THAT(presenter->calls, ElementsAre("show_panel:rewarded:" + kRewardedUnit));

    RunFor(1.5);  // headless: closes by itself after the watch time
    EXPECT_THAT(order, ElementsAre("displayed", "revenue", "reward", "hidden"));
    EXPECT_FALSE(sdk().openPanel().has_value());
    EXPECT_EQ(presenter->calls.back(), "hide_panel");
    // Starts with the load entries because the trace also holds what the LoadRewarded helper did.
    EXPECT_THAT(Whats(AdFormat::Rewarded),
                ElementsAre("load", "loaded", "show", "displayed", "revenue", "reward", "hidden"));
    const auto* revenue = LastAd("revenue");
    // LastAd returns a pointer that is dereferenced below, so a null result has to end the test
    // here.
    ASSERT_NE(revenue, nullptr);
    EXPECT_EQ((*revenue)["unit"], kRewardedUnit);
    EXPECT_EQ((*revenue)["placement"], "win_bonus");
    EXPECT_DOUBLE_EQ((*revenue)["revenue"].get<double>(), 0.015);
}

// The watch time is 1.0 s. Closing at 0.5 s earns nothing, closing at 1.0 s or later earns the
// reward, and with the reward setting off even 3.0 s earns nothing. In every case hidden is
// reported.
TEST_F(AdSdkTest, RewardDependsOnWatchTimeAndTheRewardSetting) {
    struct Case {
        const char* name;
        bool rewardOn;
        double closeAfter;
        bool earned;
    };
    const Case cases[] = {
        {"closed early", true, 0.5, false},
        {"closed the frame the watch time ends", true, 1.0, true},
        {"watched long", true, 3.0, true},
        {"reward off", false, 3.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts the engine anew, because the handlers below refer to an order list that
        // ends with the loop pass.
        StartEngine(true);
        // With automatic closing off, the hook below alone decides when the ad closes.
        sdk().settings().autoClose = false;
        sdk().settings().reward = c.rewardOn;
        StartSdk();
        LoadRewarded();
        std::vector<std::string> order;
        sdk().rewardedEvents.rewardReceived.Subscribe(
            [&](const std::string&, const Reward&, const AdInfo&) { order.push_back("reward"); });
        sdk().rewardedEvents.hidden.Subscribe(
            [&](const std::string&, const AdInfo&) { order.push_back("hidden"); });

        sdk().ShowRewarded(kRewardedUnit, "shop");
        // Close from a frame's first stage, before the SDK's hook of that frame has run.
        int hook = engine().AddStageHook(engine::Stage::Input, [&] {
            // Once the ad is closed the panel is empty and the hook does nothing more; a second
            // CloseAd would return false and fail the expectation.
            if (sdk().openPanel() &&
                engine().time().unscaledTime >= sdk().openPanel()->shownAt + c.closeAfter) {
                EXPECT_TRUE(sdk().CloseAd());
            }
        });
        // One second past the close leaves time for late events, so a reward arriving after hidden
        // would show up in the order.
        RunFor(c.closeAfter + 1.0);
        // The hook refers to the current case, so it is removed before the pass ends.
        engine().RemoveStageHook(hook);
        if (c.earned) {
            EXPECT_THAT(order, ElementsAre("reward", "hidden"));
        } else {
            EXPECT_THAT(order, ElementsAre("hidden"));
        }
    }
}

// Automatic closing is left untouched here: the engine is started with false instead of true, and
// the ad must still be open after 10 s.
TEST_F(AdSdkTest, WindowedAdStaysOpenUntilThePlayerClosesIt) {
    StartEngine(false);
    StartSdk();
    LoadRewarded();
    int rewards = 0;
    sdk().rewardedEvents.rewardReceived.Subscribe(
        [&](const std::string&, const Reward&, const AdInfo&) { ++rewards; });
    sdk().ShowRewarded(kRewardedUnit, "fail_more_time");
    RunFor(10.0);
    EXPECT_TRUE(sdk().openPanel().has_value());
    // The reward is given while the ad is still open, and once only, however long it stays on
    // screen.
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(sdk().ClickAd());
    EXPECT_TRUE(sdk().CloseAd());
    EXPECT_FALSE(sdk().CloseAd()) << "nothing left to close";
    RunFor(kFrame);
    EXPECT_THAT(Whats(AdFormat::Rewarded), ElementsAre("load", "loaded", "show", "displayed",
                                                       "revenue", "reward", "clicked", "hidden"));
}

// Three reasons for a failed show, each with its own code. The last column tells whether the
// interstitial survives: a failed display uses it up, while a show refused because another ad is
// open leaves it ready.
TEST_F(AdSdkTest, ShowsThatCannotDisplayReportDisplayFailedAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void(AdSdkTest&)> prepare;
        AdErrorCode code;
        bool stillReady;
    };
    const Case cases[] = {
        {"display failures on",
         [](AdSdkTest& t) {
             // The ad is loaded before failures are switched on, so the show fails at the display
             // step and not for lack of an ad.
             t.LoadInterstitial();
             t.sdk().settings().displayFail = true;
         },
         AdErrorCode::DisplayFailed, false},
        {"nothing loaded", [](AdSdkTest&) {}, AdErrorCode::NotReady, false},
        {"another ad on screen",
         [](AdSdkTest& t) {
             // The interstitial is made ready first; then a rewarded ad takes the screen, and the
             // frame at the end lets that showing begin.
             t.LoadInterstitial();
             t.sdk().LoadRewarded(kRewardedUnit);
             t.RunFor(t.sdk().settings().loadLatency);
             t.sdk().ShowRewarded(kRewardedUnit, "first");
             t.RunFor(kFrame);
         },
         AdErrorCode::AlreadyShowing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine(true);
        // Keeps the rewarded ad of the last case on screen for the whole run, so that the
        // interstitial stays blocked.
        sdk().settings().autoClose = false;
        StartSdk();
        c.prepare(*this);
        // The handlers are added after the preparation, so the list holds events of the tested
        // show alone.
        std::vector<std::string> interstitial;
        auto& events = sdk().interstitialEvents;
        events.displayFailed.Subscribe(
            [&](const std::string& unit, const AdError& error, const AdInfo& info) {
                EXPECT_EQ(unit, kInterstitialUnit);
                EXPECT_EQ(error.code, c.code);
                EXPECT_FALSE(error.message.empty());
                EXPECT_EQ(info.placement, "level_end");
                interstitial.push_back("display_failed");
            });
        events.displayed.Subscribe(
            [&](const std::string&, const AdInfo&) { interstitial.push_back("displayed"); });
        events.hidden.Subscribe(
            [&](const std::string&, const AdInfo&) { interstitial.push_back("hidden"); });
        events.revenuePaid.Subscribe(
            [&](const std::string&, const AdInfo&) { interstitial.push_back("revenue"); });

        sdk().ShowInterstitial(kInterstitialUnit, "level_end");
        // Five seconds give a wrongly started showing time to report displayed, revenue or hidden,
        // which the exact match below would catch.
        RunFor(5.0);
        EXPECT_THAT(interstitial, ElementsAre("display_failed"));
        EXPECT_EQ(sdk().IsInterstitialReady(kInterstitialUnit), c.stillReady);
        const auto* failed = LastAd("display_failed");
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ((*failed)["code"], static_cast<int>(c.code));
    }
}

// With fill off, a load ends in NoFill for the interstitial and in a load failure for the banner,
// which stays off screen although it was told to show.
TEST_F(AdSdkTest, FillOffFailsLoadsUntilFillComesBack) {
    StartSdk();
    sdk().settings().fill = false;
    std::vector<std::string> answers;
    sdk().interstitialEvents.loadFailed.Subscribe([&](const std::string& unit, const AdError& e) {
        EXPECT_EQ(unit, kInterstitialUnit);
        EXPECT_EQ(e.code, AdErrorCode::NoFill);
        answers.push_back("interstitial failed");
    });
    sdk().interstitialEvents.loaded.Subscribe(
        [&](const std::string&, const AdInfo&) { answers.push_back("interstitial loaded"); });
    sdk().bannerEvents.loadFailed.Subscribe(
        [&](const std::string&, const AdError&) { answers.push_back("banner failed"); });

    sdk().LoadInterstitial(kInterstitialUnit);
    sdk().CreateBanner(kBannerUnit, BannerPosition::BottomCenter);
    sdk().ShowBanner(kBannerUnit);
    RunFor(1.0);
    EXPECT_FALSE(sdk().IsInterstitialReady(kInterstitialUnit));
    EXPECT_FALSE(sdk().IsBannerOnScreen(kBannerUnit));

    // A fresh load after fill returns succeeds, so the earlier failure leaves nothing behind that
    // blocks the unit.
    sdk().settings().fill = true;
    sdk().LoadInterstitial(kInterstitialUnit);
    RunFor(1.0);
    EXPECT_TRUE(sdk().IsInterstitialReady(kInterstitialUnit));
    EXPECT_THAT(answers,
                ElementsAre("interstitial failed", "banner failed", "interstitial loaded"));
}

// Three load calls give two loaded events: the second call joins the load already running, and the
// third is answered again because an ad is waiting. None of them loads a second ad on top of the
// first.
TEST_F(AdSdkTest, RepeatedLoadsGetOneAnswerEach) {
    StartSdk();
    int loaded = 0;
    sdk().rewardedEvents.loaded.Subscribe([&](const std::string&, const AdInfo&) { ++loaded; });
    sdk().LoadRewarded(kRewardedUnit);
    sdk().LoadRewarded(kRewardedUnit);  // in flight: shares the first answer
    RunFor(1.0);
    EXPECT_EQ(loaded, 1);
    sdk().LoadRewarded(kRewardedUnit);  // an ad waits: answered loaded again
    RunFor(kFrame);
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(sdk().IsRewardedReady(kRewardedUnit));
}

// Covers a handler that calls back into the SDK while its event is being raised, as
// MediationAdProvider does when it reloads from its hidden handlers.
TEST_F(AdSdkTest, HiddenHandlerCanReloadAtOnce) {
    StartSdk();
    LoadRewarded();
    std::vector<std::string> order;
    sdk().rewardedEvents.hidden.Subscribe([&](const std::string&, const AdInfo&) {
        order.push_back("hidden");
        sdk().LoadRewarded(kRewardedUnit);
        order.push_back("reload asked");
    });
    sdk().rewardedEvents.loaded.Subscribe(
        [&](const std::string&, const AdInfo&) { order.push_back("loaded"); });
    sdk().ShowRewarded(kRewardedUnit, "home");
    // Long enough for the 1.0 s watch time, the automatic close and the load that follows.
    RunFor(3.0);
    // The reload's answer comes after "reload asked", so LoadRewarded does not raise loaded from
    // inside the handler.
    EXPECT_THAT(order, ElementsAre("hidden", "reload asked", "loaded"));
    EXPECT_TRUE(sdk().IsRewardedReady(kRewardedUnit));
}

// A banner needs both a finished load and a ShowBanner call to appear, and pays each time it comes
// on screen.
TEST_F(AdSdkTest, BannerShowsOnlyWhileShownAndLoadedAndPaysPerAppearance) {
    StartSdk();
    int revenues = 0;
    sdk().bannerEvents.revenuePaid.Subscribe([&](const std::string&, const AdInfo& info) {
        EXPECT_EQ(info.format, AdFormat::Banner);
        ++revenues;
    });
    sdk().CreateBanner(kBannerUnit, BannerPosition::BottomCenter);
    RunFor(1.0);
    EXPECT_FALSE(sdk().IsBannerOnScreen(kBannerUnit)) << "created hidden";
    sdk().ShowBanner(kBannerUnit);
    // No frame has run since ShowBanner: a loaded banner reaches the presenter within the call.
    ASSERT_EQ(presenter->banners.size(), 1u);
    EXPECT_EQ(presenter->banners[0].position, BannerPosition::BottomCenter);
    sdk().ShowBanner(kBannerUnit);  // already on screen: no new impression
    sdk().HideBanner(kBannerUnit);
    sdk().ShowBanner(kBannerUnit);
    RunFor(kFrame);
    // Three ShowBanner calls but two payments: the first and the third put the banner on screen,
    // the second found it there already.
    EXPECT_EQ(revenues, 2);
    EXPECT_THAT(presenter->calls,
                ElementsAre("show_banner:" + kBannerUnit, "hide_banner:" + kBannerUnit,
                            "show_banner:" + kBannerUnit));

    // The click opens the expanded view and CloseAd ends it, which gives the three trace entries
    // checked below.
    EXPECT_TRUE(sdk().ClickBanner(kBannerUnit));
    EXPECT_TRUE(sdk().CloseAd());
    RunFor(kFrame);
    const std::vector<std::string> whats = Whats(AdFormat::Banner);
    EXPECT_THAT(std::vector<std::string>(whats.end() - 3, whats.end()),
                ElementsAre("clicked", "expanded", "collapsed"));
    sdk().HideBanner(kBannerUnit);
    EXPECT_FALSE(sdk().ClickBanner(kBannerUnit)) << "a hidden banner takes no clicks";
}

// Swapping the presenter in mid-showing must clear the old one and rebuild the same picture on the
// new one.
TEST_F(AdSdkTest, NewPresenterTakesOverWhatIsOnScreen) {
    StartSdk();
    sdk().settings().autoClose = false;
    LoadRewarded();
    sdk().CreateBanner(kBannerUnit, BannerPosition::TopCenter);
    sdk().ShowBanner(kBannerUnit);
    RunFor(1.0);
    sdk().ShowRewarded(kRewardedUnit, "shop");
    // The log is shared because SetPresenter takes over the presenter, and the test still has to
    // read what it recorded.
    auto second = std::make_shared<PresenterLog>();
    sdk().SetPresenter(std::make_unique<RecordingPresenter>(second));
    // The old presenter also holds earlier show calls, so just its last two are compared.
    EXPECT_THAT(std::vector<std::string>(presenter->calls.end() - 2, presenter->calls.end()),
                ElementsAre("hide_panel", "hide_banner:" + kBannerUnit));
    // The new presenter gets the banner before the panel, the reverse of the order in which the
    // old one was cleared.
    EXPECT_THAT(second->calls,
                ElementsAre("show_banner:" + kBannerUnit, "show_panel:rewarded:" + kRewardedUnit));
}

// One handler's exception must not keep later handlers from running, and a handler tied to an
// owner must end with that owner.
TEST_F(AdSdkTest, ThrowingHandlerIsLoggedAndTheOthersStillRunButNoDestroyedOwnersOnes) {
    StartSdk();
    int laterHandler = 0;
    int ownedHandler = 0;
    auto& loaded = sdk().interstitialEvents.loaded;
    loaded.Subscribe([](const std::string&, const AdInfo&) { throw std::runtime_error("boom"); });
    loaded.Subscribe([&](const std::string&, const AdInfo&) { ++laterHandler; });
    engine::GameObject& owner = engine::GameObject::Create("Listener");
    loaded.Subscribe(owner, [&](const std::string&, const AdInfo&) { ++ownedHandler; });
    engine::Destroy(owner);
    engine().Frame(kFrame);
    // The throwing handler and the plain one remain; the one tied to the destroyed object has been
    // removed.
    EXPECT_EQ(loaded.subscriberCount(), 2u);
    // Cleared so that the last log entry read below comes from this load.
    logEvents.clear();
    LoadInterstitial();
    EXPECT_EQ(laterHandler, 1);
    EXPECT_EQ(ownedHandler, 0) << "the owner is gone though it never unsubscribed";
    ASSERT_FALSE(logEvents.empty());
    EXPECT_NE(logEvents.back()["message"].get<std::string>().find("boom"), std::string::npos);
}

// A command works in two steps: the parser checks the words and returns a step, and calling that
// step does the work.
TEST_F(AdSdkTest, ScenarioCommandsScriptFillRewardAndClose) {
    engine::ScenarioCommands commands;
    RegisterAdScenarioCommands(commands);
    RegisterAdScenarioCommands(commands);  // a second registration is harmless
    const auto* parser = commands.Find("ads");
    ASSERT_NE(parser, nullptr);
    // Parses and runs in one go, for commands expected to succeed.
    auto run = [&](std::vector<std::string> args) { return (*parser)(args)(); };

    EXPECT_EQ(run({"fill", "off"}), engine::StepResult::Done);
    EXPECT_FALSE(sdk().settings().fill);
    run({"fill", "on"});
    EXPECT_TRUE(sdk().settings().fill);
    run({"reward", "off"});
    EXPECT_FALSE(sdk().settings().reward);

    // Missing, unknown and surplus words must fail while parsing, before any step exists to be
    // run.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {}, {"fill"}, {"fill", "maybe"}, {"reward", "on", "x"}, {"close", "now"}, {"dance"}}) {
        EXPECT_THROW((*parser)(bad), engine::ScenarioError) << ::testing::PrintToString(bad);
    }

    // Parsing "close" succeeds with no ad open, and the error comes when the step runs. The same
    // step is kept and works below once an ad is showing.
    auto close = (*parser)({"close"});
    EXPECT_THROW(close(), engine::ScenarioError) << "no ad is open";
    sdk().settings().autoClose = false;
    StartSdk();
    LoadRewarded();
    sdk().ShowRewarded(kRewardedUnit, "x");
    EXPECT_EQ(close(), engine::StepResult::Done);
    EXPECT_FALSE(sdk().openPanel().has_value());
}

}  // namespace
}  // namespace ads::testing
