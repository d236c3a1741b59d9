#pragma once
// The provider over the ad-mediation SDK (ads::AdSdk of the current engine).
//
// Init starts the SDK with the app's SDK key. Once the SDK reports that it is initialised, the
// provider subscribes to every format's events, creates the banner at the bottom centre, loads
// the first interstitial and rewarded ads and raises IAdProvider::OnAdsInitialized.
// Afterwards it reloads a format after each showing, retries failed interstitial and rewarded
// loads after 2, 4, 8, 16, 32 and then every 64 seconds of real (unscaled) time, each format with
// its own counter, and reports the revenue of every paid impression to the attribution SDK.
//
// The SDK key and the four ad unit ids come from the app's ad configuration (config/ads.json in
// the data folder). Without a valid configuration the provider logs why once, at Init, and serves
// nothing: every readiness query answers false.
//
// Scheduled retries and SDK subscriptions outlive no provider: once it is destroyed they do
// nothing.

#include "ads/ad_types.h"
#include "ads/app_ad_config.h"
#include "services/ad_provider.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ads {
class AdSdk;
template <class... Args>
class AdEvent;
struct Reward;
struct SdkConfiguration;
}  // namespace ads

namespace GameFramework {

class MediationAdProvider final : public IAdProvider {
  public:
    // Reads the app's ad configuration from the data folder.
    MediationAdProvider();
    // nullopt: not configured (serves nothing).
    explicit MediationAdProvider(std::optional<ads::AppAdConfig> config);
    ~MediationAdProvider() override;
    MediationAdProvider(const MediationAdProvider&) = delete;
    MediationAdProvider& operator=(const MediationAdProvider&) = delete;

    // The app's configuration file, or nullopt (logged as an error, naming the file and the
    // setting at fault) when it is missing or invalid.
    static std::optional<ads::AppAdConfig> LoadAppConfig();

    void Init() override;
    void OnHostEnabled() override {}
    void OnPauseChanged(bool paused) override { (void)paused; }

    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement, ClosedCallback onClosed) override;
    bool IsInterstitialReady() override;

    void LoadRewarded() override;
    void ShowRewarded(const std::string& placement, RewardedCallback onClosed) override;
    bool IsRewardedReady() override;

    void LoadAppOpen() override;
    void ShowAppOpen() override;
    bool IsAppOpenReady() override;

    void CreateBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    float BannerPixelHeight() const override;

    bool IsConfigured() const { return m_Config.has_value(); }
    // Empty when not configured.
    const std::string& BannerAdUnitId() const;
    const std::string& InterstitialAdUnitId() const;
    const std::string& RewardedAdUnitId() const;
    const std::string& AppOpenAdUnitId() const;

    // Load failures in a row of each format since its last successful load.
    std::int32_t rewardedRetryAttempt() const { return m_RewardedRetryAttempt; }
    std::int32_t interstitialRetryAttempt() const { return m_InterstitialRetryAttempt; }

  private:
    using LoadStep = void (MediationAdProvider::*)();

    static ads::AdSdk& Sdk();
    template <class... Args>
    void Subscribe(ads::AdEvent<Args...>& event,
                   void (MediationAdProvider::*handler)(const Args&...));
    void ScheduleRetry(std::int32_t& attempt, LoadStep load);
    void ReportAdRevenue(const ads::AdInfo& info);

    void HandleSdkInitialized(const ads::SdkConfiguration& configuration);

    void HandleBannerLoaded(const std::string&, const ads::AdInfo&) {}
    void HandleBannerLoadFailed(const std::string&, const ads::AdError&) {}
    void HandleBannerClicked(const std::string&, const ads::AdInfo&) {}
    void HandleBannerRevenuePaid(const std::string&, const ads::AdInfo& info);
    void HandleBannerExpanded(const std::string&, const ads::AdInfo&) {}
    void HandleBannerCollapsed(const std::string&, const ads::AdInfo&) {}

    void HandleInterstitialLoaded(const std::string&, const ads::AdInfo&);
    void HandleInterstitialLoadFailed(const std::string&, const ads::AdError&);
    void HandleInterstitialDisplayed(const std::string&, const ads::AdInfo&) {}
    void HandleInterstitialClicked(const std::string&, const ads::AdInfo&) {}
    void HandleInterstitialHidden(const std::string&, const ads::AdInfo&);
    void HandleInterstitialDisplayFailed(const std::string&, const ads::AdError&,
                                         const ads::AdInfo&);
    void HandleInterstitialRevenuePaid(const std::string&, const ads::AdInfo& info);

    void HandleRewardedLoaded(const std::string&, const ads::AdInfo&);
    void HandleRewardedLoadFailed(const std::string&, const ads::AdError&);
    void HandleRewardedDisplayed(const std::string&, const ads::AdInfo&);
    void HandleRewardedClicked(const std::string&, const ads::AdInfo&) {}
    void HandleRewardedRevenuePaid(const std::string&, const ads::AdInfo& info);
    void HandleRewardedHidden(const std::string&, const ads::AdInfo&);
    void HandleRewardedDisplayFailed(const std::string&, const ads::AdError&, const ads::AdInfo&);
    void HandleRewardReceived(const std::string&, const ads::Reward&, const ads::AdInfo&);

    void HandleAppOpenLoadFailed(const std::string&, const ads::AdError&) {}
    void HandleAppOpenHidden(const std::string&, const ads::AdInfo&);
    void HandleAppOpenRevenuePaid(const std::string&, const ads::AdInfo& info);

    std::optional<ads::AppAdConfig> m_Config;

    std::int32_t m_RewardedRetryAttempt = 0;
    std::int32_t m_InterstitialRetryAttempt = 0;
    RewardedCallback m_RewardedCallback;
    bool m_RewardEarned = false;
    // Between the displayed and the hidden event of a rewarded showing: only then does a reward
    // event count, and only the first hidden event answers.
    bool m_RewardedOnScreen = false;
    ClosedCallback m_InterstitialCallback;

    // Expires with the provider; SDK handlers and pending retries hold a weak reference to it.
    std::shared_ptr<const int> m_Lifetime = std::make_shared<const int>(0);
};

}  // namespace GameFramework
