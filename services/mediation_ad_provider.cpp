/*
 * Drives the shared ad SDK through events: Init subscribes to the SDK's initialised event, whose
 * handler subscribes to the ad formats and starts the first loads. From then on the handlers keep
 * ads in stock, by reloading after a showing and by scheduling a delayed retry after a failed
 * interstitial or rewarded load. A show call stores its caller's callback, and the matching hidden
 * event takes it out and runs it. SDK handlers and delayed retries can fire after the provider is
 * gone, so both check a weak reference to m_Lifetime before they touch the provider.
 */
#include "services/mediation_ad_provider.h"

#include "ads/ad_sdk.h"
#include "attribution/attribution.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tween/shortcuts.h"

#include <algorithm>
#include <utility>

namespace GameFramework {
namespace {

// Retries wait 2^attempt seconds, the exponent capped here: 64 s once five in a row have failed.
constexpr std::int32_t kMaxRetryExponent = 6;

// Returns a reference, not a copy: either into the configuration or to a static empty string,
// which outlives the call. The reference into the configuration is good as long as the provider
// that holds it.
const std::string& UnitOr(const std::optional<ads::AppAdConfig>& config,
                          std::string ads::AppAdConfig::*unit) {
    static const std::string none;
    return config ? (*config).*unit : none;
}

}  // namespace

MediationAdProvider::MediationAdProvider() : MediationAdProvider(LoadAppConfig()) {}

MediationAdProvider::MediationAdProvider(std::optional<ads::AppAdConfig> config)
    : m_Config(std::move(config)) {}

MediationAdProvider::~MediationAdProvider() = default;

// Failure is logged here and turned into nullopt, so the constructor never sees the error itself.
// Init then logs a second message saying that ads stay off.
std::optional<ads::AppAdConfig> MediationAdProvider::LoadAppConfig() {
    ads::AppAdConfigResult result =
        ads::LoadAppAdConfig(engine::Application::dataPath() + "/config/ads.json");
    if (!result) {
        engine::Log::Error(result.error().message);
        return std::nullopt;
    }
    return result.config();
}

const std::string& MediationAdProvider::BannerAdUnitId() const {
    return UnitOr(m_Config, &ads::AppAdConfig::bannerAdUnitId);
}
const std::string& MediationAdProvider::InterstitialAdUnitId() const {
    return UnitOr(m_Config, &ads::AppAdConfig::interstitialAdUnitId);
}
const std::string& MediationAdProvider::RewardedAdUnitId() const {
    return UnitOr(m_Config, &ads::AppAdConfig::rewardedAdUnitId);
}
const std::string& MediationAdProvider::AppOpenAdUnitId() const {
    return UnitOr(m_Config, &ads::AppAdConfig::appOpenAdUnitId);
}

// One SDK instance serves the program, so its event lists can outlive a provider; Subscribe has to
// guard against that.
ads::AdSdk& MediationAdProvider::Sdk() {
    return ads::AdSdk::Get();
}

// Binds a member function to an SDK event. There is no unsubscribe step: after destruction the
// handler stays in the event's list and does nothing.
template <class... Args>
void MediationAdProvider::Subscribe(ads::AdEvent<Args...>& event,
                                    void (MediationAdProvider::*handler)(const Args&...)) {
    // The weak reference is copied into the handler because reading m_Lifetime through a destroyed
    // provider would itself be invalid. The expiry test must come before any use of this.
    std::weak_ptr<const int> alive = m_Lifetime;
    event.Subscribe([this, alive, handler](const Args&... args) {
        if (!alive.expired()) {
            (this->*handler)(args...);
        }
    });
}

void MediationAdProvider::Init() {
    if (!m_Config) {
        engine::Log::Error("ads: no valid ad configuration; ads stay off for this run");
        return;
    }
    ads::AdSdk& sdk = Sdk();
    // Subscribed before Initialize so that the initialised event cannot be missed. The key also
    // has to be set first: Initialize without one throws.
    Subscribe(sdk.onInitialized, &MediationAdProvider::HandleSdkInitialized);
    sdk.SetSdkKey(m_Config->sdkKey);
    sdk.Initialize();
}

// Subscriptions come first, so the answers to the loads started at the end find their handlers in
// place. The banner is created before OnAdsInitialized is raised, so a listener may call
// ShowBanner straight away. The first app-open load is not started here; it has to come from a
// LoadAppOpen call.
void MediationAdProvider::HandleSdkInitialized(const ads::SdkConfiguration&) {
    ads::AdSdk& sdk = Sdk();
    ads::BannerAdEvents& banner = sdk.bannerEvents;
    Subscribe(banner.loaded, &MediationAdProvider::HandleBannerLoaded);
    Subscribe(banner.loadFailed, &MediationAdProvider::HandleBannerLoadFailed);
    Subscribe(banner.clicked, &MediationAdProvider::HandleBannerClicked);
    Subscribe(banner.revenuePaid, &MediationAdProvider::HandleBannerRevenuePaid);
    Subscribe(banner.expanded, &MediationAdProvider::HandleBannerExpanded);
    Subscribe(banner.collapsed, &MediationAdProvider::HandleBannerCollapsed);

    ads::FullscreenAdEvents& inter = sdk.interstitialEvents;
    Subscribe(inter.loaded, &MediationAdProvider::HandleInterstitialLoaded);
    Subscribe(inter.loadFailed, &MediationAdProvider::HandleInterstitialLoadFailed);
    Subscribe(inter.displayed, &MediationAdProvider::HandleInterstitialDisplayed);
    Subscribe(inter.clicked, &MediationAdProvider::HandleInterstitialClicked);
    Subscribe(inter.hidden, &MediationAdProvider::HandleInterstitialHidden);
    Subscribe(inter.displayFailed, &MediationAdProvider::HandleInterstitialDisplayFailed);
    Subscribe(inter.revenuePaid, &MediationAdProvider::HandleInterstitialRevenuePaid);

    ads::RewardedAdEvents& rewarded = sdk.rewardedEvents;
    Subscribe(rewarded.loaded, &MediationAdProvider::HandleRewardedLoaded);
    Subscribe(rewarded.loadFailed, &MediationAdProvider::HandleRewardedLoadFailed);
    Subscribe(rewarded.displayed, &MediationAdProvider::HandleRewardedDisplayed);
    Subscribe(rewarded.clicked, &MediationAdProvider::HandleRewardedClicked);
    Subscribe(rewarded.revenuePaid, &MediationAdProvider::HandleRewardedRevenuePaid);
    Subscribe(rewarded.hidden, &MediationAdProvider::HandleRewardedHidden);
    Subscribe(rewarded.displayFailed, &MediationAdProvider::HandleRewardedDisplayFailed);
    Subscribe(rewarded.rewardReceived, &MediationAdProvider::HandleRewardReceived);

    ads::FullscreenAdEvents& appOpen = sdk.appOpenEvents;
    Subscribe(appOpen.loadFailed, &MediationAdProvider::HandleAppOpenLoadFailed);
    Subscribe(appOpen.hidden, &MediationAdProvider::HandleAppOpenHidden);
    Subscribe(appOpen.revenuePaid, &MediationAdProvider::HandleAppOpenRevenuePaid);

    CreateBanner();
    LoadInterstitial();
    LoadRewarded();
    OnAdsInitialized.Invoke();
}

// ---- Interstitial

void MediationAdProvider::LoadInterstitial() {
    if (m_Config) {
        Sdk().LoadInterstitial(InterstitialAdUnitId());
    }
}

void MediationAdProvider::ShowInterstitial(const std::string& placement, ClosedCallback onClosed) {
    // Stored before the SDK is asked to show, so it is in place when the hidden event arrives. A
    // further call replaces the stored callback.
    m_InterstitialCallback = std::move(onClosed);
    if (m_Config) {
        Sdk().ShowInterstitial(InterstitialAdUnitId(), placement);
    }
}

bool MediationAdProvider::IsInterstitialReady() {
    // Without a configuration the test stops at m_Config and the SDK is not asked.
    return m_Config && Sdk().IsInterstitialReady(InterstitialAdUnitId());
}

void MediationAdProvider::HandleInterstitialLoaded(const std::string&, const ads::AdInfo&) {
    // A success ends the run of failures, so the next failure waits 2 s again rather than
    // continuing from the longer delay.
    m_InterstitialRetryAttempt = 0;
}

void MediationAdProvider::HandleInterstitialLoadFailed(const std::string&, const ads::AdError&) {
    ScheduleRetry(m_InterstitialRetryAttempt, &MediationAdProvider::LoadInterstitial);
}

void MediationAdProvider::HandleInterstitialHidden(const std::string&, const ads::AdInfo&) {
    // The reload is asked for before the callback runs, so the next ad is on its way whatever the
    // callback does.
    LoadInterstitial();
    // Run once: a repeated hidden event finds no callback.
    ClosedCallback callback = std::exchange(m_InterstitialCallback, nullptr);
    // The member was emptied before this call, so a callback that shows another interstitial can
    // store its own callback without having it wiped afterwards.
    if (callback) {
        callback();
    }
}

void MediationAdProvider::HandleInterstitialDisplayFailed(const std::string&, const ads::AdError&,
                                                          const ads::AdInfo&) {
    LoadInterstitial();
}

void MediationAdProvider::HandleInterstitialRevenuePaid(const std::string&,
                                                        const ads::AdInfo& info) {
    ReportAdRevenue(info);
}

// ---- Rewarded

void MediationAdProvider::LoadRewarded() {
    if (m_Config) {
        Sdk().LoadRewarded(RewardedAdUnitId());
    }
}

void MediationAdProvider::ShowRewarded(const std::string& placement, RewardedCallback onClosed) {
    m_RewardedCallback = std::move(onClosed);
    // Each showing starts unearned. With displayed, reward, hidden the caller gets true; with
    // displayed, hidden and no reward event between them it gets false.
    m_RewardEarned = false;
    if (m_Config) {
        Sdk().ShowRewarded(RewardedAdUnitId(), placement);
    }
}

bool MediationAdProvider::IsRewardedReady() {
    return m_Config && Sdk().IsRewardedReady(RewardedAdUnitId());
}

void MediationAdProvider::HandleRewardedLoaded(const std::string&, const ads::AdInfo&) {
    m_RewardedRetryAttempt = 0;
}

void MediationAdProvider::HandleRewardedLoadFailed(const std::string&, const ads::AdError&) {
    ScheduleRetry(m_RewardedRetryAttempt, &MediationAdProvider::LoadRewarded);
}

void MediationAdProvider::HandleRewardedRevenuePaid(const std::string&, const ads::AdInfo& info) {
    ReportAdRevenue(info);
}

void MediationAdProvider::HandleRewardedDisplayed(const std::string&, const ads::AdInfo&) {
    // Opens the span in which a reward counts. HandleRewardedHidden closes it, and a hidden event
    // outside it gives no answer.
    m_RewardedOnScreen = true;
}

// One showing, one answer: a repeated hidden event for a showing already answered grants
// nothing again.
void MediationAdProvider::HandleRewardedHidden(const std::string&, const ads::AdInfo&) {
    // Runs ahead of the early return, so a repeated hidden event still asks for a load although it
    // answers nobody.
    LoadRewarded();
    if (!m_RewardedOnScreen) {
        return;
    }
    // Flag and callback are both reset before the caller is answered, so the callback may start a
    // new showing without this one disturbing its state.
    m_RewardedOnScreen = false;
    RewardedCallback callback = std::exchange(m_RewardedCallback, nullptr);
    if (callback) {
        // The result is passed by value, so a ShowRewarded call inside the callback, which resets
        // m_RewardEarned, cannot change this answer.
        callback(m_RewardEarned);
    }
}

void MediationAdProvider::HandleRewardedDisplayFailed(const std::string&, const ads::AdError&,
                                                      const ads::AdInfo&) {
    LoadRewarded();
}

// A reward that comes after its showing closed belongs to that showing, which has already been
// answered; it must not carry over to the next one.
void MediationAdProvider::HandleRewardReceived(const std::string&, const ads::Reward&,
                                               const ads::AdInfo&) {
    if (m_RewardedOnScreen) {
        m_RewardEarned = true;
    }
}

// ---- App-open

void MediationAdProvider::LoadAppOpen() {
    if (m_Config) {
        Sdk().LoadAppOpen(AppOpenAdUnitId());
    }
}

void MediationAdProvider::ShowAppOpen() {
    if (m_Config) {
        Sdk().ShowAppOpen(AppOpenAdUnitId());
    }
}

bool MediationAdProvider::IsAppOpenReady() {
    return m_Config && Sdk().IsAppOpenReady(AppOpenAdUnitId());
}

void MediationAdProvider::HandleAppOpenHidden(const std::string&, const ads::AdInfo&) {
    // Keeps an app-open ad in stock after a showing. A failed app-open load is not retried: its
    // failure handler is empty and the format has no attempt counter.
    LoadAppOpen();
}

void MediationAdProvider::HandleAppOpenRevenuePaid(const std::string&, const ads::AdInfo& info) {
    ReportAdRevenue(info);
}

// ---- Banner

void MediationAdProvider::CreateBanner() {
    // The SDK creates the banner hidden; ShowBanner is what puts it on screen.
    if (m_Config) {
        Sdk().CreateBanner(BannerAdUnitId(), ads::BannerPosition::BottomCenter);
    }
}

void MediationAdProvider::ShowBanner() {
    if (m_Config) {
        Sdk().ShowBanner(BannerAdUnitId());
    }
}

void MediationAdProvider::HideBanner() {
    if (m_Config) {
        Sdk().HideBanner(BannerAdUnitId());
    }
}

// Created at the bottom centre at start, so the screens keep its place clear from the first frame.
float MediationAdProvider::BannerPixelHeight() const {
    // Worked out from the current screen width on each call, so the result follows a change of
    // width.
    return ads::BannerPixelHeight(engine::Screen::width());
}

void MediationAdProvider::HandleBannerRevenuePaid(const std::string&, const ads::AdInfo& info) {
    ReportAdRevenue(info);
}

// ---- Shared steps

// The counter keeps counting; only the exponent stops growing. A pending retry is never
// cancelled: a load started meanwhile (after a showing) runs alongside it.
void MediationAdProvider::ScheduleRetry(std::int32_t& attempt, LoadStep load) {
    // The counter is a reference to the calling format's own member, so interstitial and rewarded
    // back off independently. It is raised first, which makes the first delay 2^1 = 2 s; the sixth
    // failure gives 2^6 = 64 s, and the seventh also gives 64 because the exponent stays at 6.
    ++attempt;
    const std::int32_t exponent = std::min(kMaxRetryExponent, attempt);
    // The failure came during this frame, whose time the tween stage still counts: without this
    // frame's time added the retry would come one frame before its delay.
    const float delay = static_cast<float>((1 << exponent) + engine::Time::unscaledDeltaTime());
    // Same guard as in Subscribe: the delayed call may come due after the provider has been
    // destroyed.
    std::weak_ptr<const int> alive = m_Lifetime;
    // Counted in unscaled time, so slowing or stopping the game clock does not hold the retry
    // back. With a 0.02 s frame, the first retry is set to 2.02 s.
    tween::DelayedCall(
        delay,
        [this, alive, load] {
            if (!alive.expired()) {
                (this->*load)();
            }
        },
        /*unscaled=*/true);
}

// Shared by the revenue handlers of all four formats. The amount is passed on unchanged and
// labelled as US dollars, with the network, ad unit and placement that the SDK reported.
void MediationAdProvider::ReportAdRevenue(const ads::AdInfo& info) {
    attribution::AdRevenue record(attribution::kAdRevenueSourceLocalMediation);
    record.SetRevenue(info.revenue, "USD");
    record.SetAdRevenueNetwork(info.networkName);
    record.SetAdRevenueUnit(info.adUnitId);
    record.SetAdRevenuePlacement(info.placement);
    attribution::Attribution::Get().TrackAdRevenue(std::move(record));
}

}  // namespace GameFramework
