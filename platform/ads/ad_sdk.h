#pragma once
// The ad-mediation SDK, local: serves test ads with the calls and events of a phone SDK.
//
// Start-up: SetSdkKey, subscribe to onInitialized, Initialize. Initialize returns at once; the
// initialised event comes later (after settings().initDelay), once, on the main thread.
//
// Every event of every format is raised from the engine's loop (the Continuations stage, on the
// unscaled clock), never inside the call that caused it and never from another thread.
//
// Before the initialised event:
//   - a load fails: a load-failed event with NotInitialized follows;
//   - a show fails: a display-failed event with NotInitialized follows;
//   - CreateBanner makes no banner: a banner load-failed event with NotInitialized follows, and
//     showing that unit does nothing until it is created again after initialisation;
//   - readiness is false.
//
// Full-screen ads (interstitial, rewarded, app-open): a load answers with loaded or load-failed
// after settings().loadLatency; a unit is ready while a loaded ad waits; a load while one is in
// flight shares its answer, a load while an ad waits answers loaded again. A show of a ready unit
// opens the test panel: displayed, then revenue-paid; for a rewarded ad the reward follows once it
// has been on screen for rewardTime (when settings().reward is on); CloseAd() closes it (the
// panel's close button, scenarios, or by itself after rewardTime in headless runs with
// autoClose): hidden. A show that cannot display: display-failed, and no hidden event. While a
// full-screen panel is open the app is covered (engine::Engine::SetCovered), as a phone pauses
// the app behind an ad: the game's clock and sounds hold from the show until just before the
// hidden event; the SDK's own timing runs on the unscaled clock and goes on.
//
// The SDK key is never logged or traced. Every call and event is traced as an `ad` event.

#include "ads/ad_events.h"
#include "ads/ad_presenter.h"
#include "ads/ad_schedule.h"
#include "ads/ad_settings.h"
#include "ads/ad_types.h"
#include "engine/core/engine.h"
#include "engine/core/scenario.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ads {

// The network name every test impression reports.
inline constexpr const char* kTestNetworkName = "Local Test Network";

class AdSdk final : public engine::EngineService {
  public:
    explicit AdSdk(engine::Engine& engine);
    ~AdSdk() override;
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    // The current engine's SDK.
    static AdSdk& Get();

    // ---- Start-up
    void SetSdkKey(std::string sdkKey);  // before Initialize
    // InvalidOperationException when no SDK key was set. A second call does nothing more.
    void Initialize();
    bool IsInitialized() const { return phase_ == Phase::Initialized; }
    AdEvent<SdkConfiguration> onInitialized{"initialized"};

    // ---- Full-screen formats. The placement is reported back in the impression's ad info.
    void LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {}) {
        Show(AdFormat::Interstitial, adUnitId, placement);
    }
    bool IsInterstitialReady(const std::string& adUnitId) const {
        return IsReady(AdFormat::Interstitial, adUnitId);
    }
    void LoadRewarded(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
    void ShowRewarded(const std::string& adUnitId, const std::string& placement = {}) {
        Show(AdFormat::Rewarded, adUnitId, placement);
    }
    bool IsRewardedReady(const std::string& adUnitId) const {
        return IsReady(AdFormat::Rewarded, adUnitId);
    }
    void LoadAppOpen(const std::string& adUnitId) { Load(AdFormat::AppOpen, adUnitId); }
    void ShowAppOpen(const std::string& adUnitId, const std::string& placement = {}) {
        Show(AdFormat::AppOpen, adUnitId, placement);
    }
    bool IsAppOpenReady(const std::string& adUnitId) const {
        return IsReady(AdFormat::AppOpen, adUnitId);
    }

    // ---- Banner. Creating loads it (hidden); it is on screen while shown and loaded.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    FullscreenAdEvents interstitialEvents{"interstitial"};
    RewardedAdEvents rewardedEvents;
    FullscreenAdEvents appOpenEvents{"app_open"};
    BannerAdEvents bannerEvents;

    // ---- The player's side of the test ads (panel buttons, scenarios)
    // Closes the open panel: hidden (collapsed for a banner's view). False when none is open.
    bool CloseAd();
    // A click on the open panel: clicked. False when none is open.
    bool ClickAd();
    // A click on a banner on screen: clicked, expanded; its full-screen view opens as a panel
    // until CloseAd. False when the banner is not on screen or a panel is already open.
    bool ClickBanner(const std::string& adUnitId);
    const std::optional<AdPanel>& openPanel() const { return panel_; }
    bool IsBannerOnScreen(const std::string& adUnitId) const;

    // ---- Behaviour and presentation
    AdSettings& settings() { return settings_; }
    // Replaces the presenter (null puts the headless one back). An open panel and the banners on
    // screen are handed over to the new presenter.
    void SetPresenter(std::unique_ptr<AdPresenter> presenter);

  private:
    enum class Phase { NotStarted, Initializing, Initialized };
    enum class UnitPhase { Idle, Loading, Ready };
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        bool loaded = false;
        bool visible = false;
    };
    using UnitKey = std::pair<AdFormat, std::string>;

    void Load(AdFormat format, const std::string& adUnitId);
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;

    FullscreenAdEvents& EventsOf(AdFormat format);  // not for banners
    void FinishLoad(AdFormat format, const std::string& adUnitId, bool filled);
    void RaiseLoaded(AdFormat format, const std::string& adUnitId);
    void RaiseLoadFailed(AdFormat format, const std::string& adUnitId, const AdError& error);
    void OpenPanel(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void FailDisplay(AdFormat format, const std::string& adUnitId, const std::string& placement,
                     AdError error);
    void GrantRewardIfEarned(std::uint64_t showing);
    void FinishBannerLoad(const std::string& adUnitId, bool filled);
    void SetBannerVisible(const std::string& adUnitId, bool visible, std::string_view what);
    void BannerVisibilityChanged(const std::string& adUnitId, bool wasOnScreen);

    AdInfo MakeInfo(AdFormat format, const std::string& adUnitId, std::string placement) const;
    double Now() const;
    void Later(std::function<void()> work) { schedule_.At(Now(), std::move(work)); }
    void Tick();

    engine::Engine& engine_;
    engine::Engine::HookId hook_ = 0;
    AdSettings settings_;
    std::unique_ptr<AdPresenter> presenter_;
    AdSchedule schedule_;

    std::string sdkKey_;
    Phase phase_ = Phase::NotStarted;
    std::map<UnitKey, UnitPhase> units_;
    std::map<std::string, Banner> banners_;

    std::optional<AdPanel> panel_;
    std::uint64_t showing_ = 0;  // counts panels opened; scheduled work checks it is still theirs
    bool rewardGranted_ = false;
};

// Registers the scenario commands `ads fill on|off`, `ads reward on|off` and `ads close` in a
// run's table. Safe to call more than once.
void RegisterAdScenarioCommands(engine::ScenarioCommands& commands);

}  // namespace ads
