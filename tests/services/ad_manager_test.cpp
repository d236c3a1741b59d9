/*
 * Drives the ADManager facade against the fixture's SDK and judges it by the recorded trace
 * events, the toasts and the callbacks that ran. Touching ADManager::Instance() creates the facade
 * and starts the SDK; the initialised event then requests the ads and shows the banner, and the
 * loads are answered after a further latency. Time moves only when a test calls RunFor or Frame,
 * so a check placed between two waits sees exactly one stage of that start-up. Tests that loop
 * over cases call StartEngine again, which gives each pass a fresh engine and an empty trace.
 */
#include "services/ad_manager.h"

#include "services/services_types.h"
#include "services_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace services_test {
namespace {

using GameFramework::ADManager;

class AdManagerTest : public ServicesFixture {
  protected:
    // Starts the facade and waits for the SDK's initialised event and the first loads.
    ADManager& StartAndLoad() {
        ADManager& ads = ADManager::Instance();
        // The two delays add up because the loads are requested only once the SDK is initialised:
        // initDelay brings the event, loadLatency brings the answers.
        RunFor(sdk().settings().initDelay + sdk().settings().loadLatency);
        return ads;
    }
};

TEST_F(AdManagerTest, StartsTheSdkAndShowsTheBannerOnlyAfterItIsInitialised) {
    ADManager::Instance();
    EXPECT_EQ(Ad("", "init").size(), 1u) << "the SDK starts inside the creation step";
    // No time has passed yet, so a banner shown here would have been asked of an SDK that is still
    // starting.
    EXPECT_TRUE(Ad("banner", "banner_show").empty());

    RunFor(sdk().settings().initDelay);
    ASSERT_TRUE(sdk().IsInitialized());
    std::vector<std::string> order;
    for (const auto& e : Events("ad")) {
        // SDK-wide events carry no format, so they end in a bare colon, as in "init:", while a
        // banner event reads "banner_show:banner".
        order.push_back(e["what"].get<std::string>() + ":" + e.value("format", ""));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"init:", "initialized:", "banner_create:banner",
                                               "load:interstitial", "load:rewarded",
                                               "banner_show:banner"}));
    EXPECT_EQ(Ad("banner", "banner_create").at(0)["position"], "bottom_center");
    RunFor(sdk().settings().loadLatency);
    EXPECT_TRUE(sdk().IsBannerOnScreen(AppConfig().bannerAdUnitId));
    EXPECT_TRUE(Ad("app_open", "load").empty()) << "no app-open ad is ever requested";
}

TEST_F(AdManagerTest, AFacadeGoneBeforeTheAnnouncementLeavesNothingInTheProgramWideList) {
    engine::Destroy(ADManager::Instance().gameObject());
    // The frame gives the destruction time to take effect before the listeners are counted.
    engine().Frame(kFrame);
    EXPECT_EQ(GameFramework::IAdProvider::OnAdsInitialized.Count(), 0u);
    // The list belongs to the program and outlives the facade, so a handler left in it would be
    // called on an object that is gone. Invoking it by hand plays the announcement that would have
    // come later.
    GameFramework::IAdProvider::OnAdsInitialized.Invoke();
    EXPECT_TRUE(Ad("banner", "banner_create").empty());
}

TEST_F(AdManagerTest, TheSdkKeyReachesNoTraceOrLog) {
    StartAndLoad();
    const std::string key = AppConfig().sdkKey;
    for (const auto& e : events) {
        // Searching the serialised event covers its names as well as its values, whatever field
        // the key might turn up in.
        EXPECT_EQ(e.dump().find(key), std::string::npos) << e.dump();
    }
}

TEST_F(AdManagerTest, RewardedRequestWithoutAReadyAdShowsTheToastEachTime) {
    ADManager& ads = ADManager::Instance();
    int calls = 0;
    ads.ShowRewardAd("hint", [&](bool) { ++calls; });
    RunFor(sdk().settings().initDelay);  // initialised, the first rewarded still loading
    ads.ShowRewardAd("hint", [&](bool) { ++calls; });
    // Long enough for the pending load to arrive. A request that had been remembered would show
    // its ad now, so the empty "show" list proves that both were dropped.
    RunFor(5.0);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"ad not loaded", "ad not loaded"}));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Ad("rewarded", "show").empty());
}

TEST_F(AdManagerTest, RewardedRequestAnswersOnceWithWhetherTheRewardWasEarned) {
    for (bool earned : {true, false}) {
        SCOPED_TRACE(earned);
        // The checks below read the first "show" event and the whole toast list, so the trace of
        // the previous pass must not be there.
        StartEngine(VANTLE_APP_DATA_DIR);
        ADManager& ads = StartAndLoad();
        std::vector<bool> answers;
        ads.ShowRewardAd("skip_level", [&](bool e) { answers.push_back(e); });
        // Closed after watching long enough earns the reward; closed early does not.
        RunFor(earned ? sdk().settings().rewardTime + kFrame : kFrame * 2);
        EXPECT_TRUE(answers.empty()) << "nothing is answered while the ad is open";
        ASSERT_TRUE(sdk().CloseAd());
        RunFor(kFrame * 2);
        // Comparing the whole vector checks the number of answers together with the value: a
        // second answer would fail as surely as a wrong one.
        EXPECT_EQ(answers, std::vector<bool>{earned});
        EXPECT_EQ(Ad("rewarded", "show").at(0)["placement"], "skip_level");
        EXPECT_TRUE(Toasts().empty());
    }
}

// Asks for an ad on a button's behalf; the answer goes to the button.
class RewardAsker : public engine::ScriptBehaviour {
  public:
    void Answer(bool earned) { answers->push_back(earned); }
    // The vector belongs to the test. It must be set before the ad is requested, because Answer
    // uses the pointer without a check.
    std::vector<bool>* answers = nullptr;
};

TEST_F(AdManagerTest, ARewardedRequestForAnOwnerAnswersItOnlyWhileItLives) {
    for (bool destroyedWhileShowing : {false, true}) {
        SCOPED_TRACE(destroyedWhileShowing);
        StartEngine(VANTLE_APP_DATA_DIR);
        ADManager& ads = StartAndLoad();
        std::vector<bool> answers;
        RewardAsker& asker = engine::GameObject::Create("Asker").AddComponent<RewardAsker>();
        asker.answers = &answers;
        ads.ShowRewardAd("hint", asker, &RewardAsker::Answer);
        // The reward is earned in both passes, so only the destruction of the owner can explain a
        // missing answer.
        RunFor(sdk().settings().rewardTime + kFrame);
        if (destroyedWhileShowing) {
            engine::Destroy(asker.gameObject());
            // The owner has to be gone before the ad closes, since the close is what delivers the
            // answer.
            RunFor(kFrame);
        }
        ASSERT_TRUE(sdk().CloseAd());
        RunFor(kFrame * 2);
        EXPECT_EQ(answers, destroyedWhileShowing ? std::vector<bool>{} : std::vector<bool>{true});
    }
}

TEST_F(AdManagerTest, InterstitialRequestRunsTheContinuationAtOnceAndShowsNothing) {
    ADManager& ads = StartAndLoad();
    EXPECT_TRUE(ads.IsInterAdReady()) << "the first interstitial has loaded";
    int runs = 0;
    ads.ShowInterAd("win", [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "runs inside the call";
    // A request without a continuation is accepted too.
    ads.ShowInterAd("fail", nullptr);
    RunFor(1.0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Ad("interstitial", "show").empty());
    // The loaded ad was not used up by the two requests, so it still counts as ready.
    EXPECT_TRUE(ads.IsInterAdReady());
}

TEST_F(AdManagerTest, InterstitialReadinessIsFalseUntilTheFirstLoad) {
    ADManager& ads = ADManager::Instance();
    EXPECT_FALSE(ads.IsInterAdReady());
    // Initialisation only starts the load, so readiness has to stay false for another loadLatency.
    RunFor(sdk().settings().initDelay);
    EXPECT_FALSE(ads.IsInterAdReady());
    RunFor(sdk().settings().loadLatency);
    EXPECT_TRUE(ads.IsInterAdReady());
}

TEST_F(AdManagerTest, HideBannerTakesTheBannerOffTheScreen) {
    ADManager& ads = StartAndLoad();
    const std::string unit = AppConfig().bannerAdUnitId;
    ASSERT_TRUE(sdk().IsBannerOnScreen(unit));
    ads.HideBanner();
    RunFor(kFrame);
    EXPECT_FALSE(sdk().IsBannerOnScreen(unit));
}

TEST_F(AdManagerTest, WithoutTheConfigurationFileAdsStayOffAndRequestsEndInTheToast) {
    // The process id keeps test runs that share the temporary directory from using the same
    // folder.
    const auto empty = std::filesystem::temp_directory_path() /
                       ("vantle_services_nodata_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    StartEngine(empty.string());
    ADManager& ads = ADManager::Instance();
    RunFor(2.0);
    EXPECT_TRUE(Ad("", "init").empty());
    EXPECT_FALSE(ads.IsInterAdReady());
    int calls = 0;
    ads.ShowRewardAd("hint", [&](bool) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ad not loaded"});
    bool namedTheFile = false;
    for (const auto& e : Events("log")) {
        // Once one message names the file the flag stays set, whatever is logged afterwards.
        namedTheFile |= e["message"].get<std::string>().find("ads.json") != std::string::npos;
    }
    EXPECT_TRUE(namedTheFile) << "the error names the missing file";
    // A failed EXPECT does not leave the test, so the folder is removed even when a check above
    // did not hold.
    std::filesystem::remove_all(empty);
}

TEST_F(AdManagerTest, ASecondFacadeInTheSceneStartsNothing) {
    MyGame::RegisterServicesTypes();
    ADManager& first = ADManager::Instance();
    engine::GameObject& other = engine::GameObject::Create("ADManager (2)");
    // Adding the component directly goes round Instance(), which would have handed back the first
    // facade.
    other.AddComponent<ADManager>();
    RunFor(sdk().settings().initDelay);
    EXPECT_EQ(&ADManager::Instance(), &first);
    EXPECT_EQ(Ad("", "init").size(), 1u);
    EXPECT_EQ(Ad("banner", "banner_show").size(), 1u) << "one listener shows the banner once";
}

}  // namespace
}  // namespace services_test
