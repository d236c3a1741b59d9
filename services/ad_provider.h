#pragma once
// The back end behind the ad facade: loads, shows and reports on ads of four formats (banner,
// interstitial, rewarded, app-open). Main thread only.

#include "framework/event.h"

#include <functional>
#include <string>

namespace GameFramework {

class IAdProvider {
  public:
    using ClosedCallback = std::function<void()>;
    using RewardedCallback = std::function<void(bool earned)>;

    virtual ~IAdProvider() = default;

    // Starts the back end; run once by the facade when it is made.
    virtual void Init() = 0;
    // The facade's component was enabled.
    virtual void OnHostEnabled() = 0;
    virtual void OnPauseChanged(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    // `onClosed` runs when the shown interstitial has been closed.
    virtual void ShowInterstitial(const std::string& placement, ClosedCallback onClosed) = 0;
    virtual bool IsInterstitialReady() = 0;

    virtual void LoadRewarded() = 0;
    // `onClosed` runs once the shown ad has been closed, with whether the reward was earned.
    virtual void ShowRewarded(const std::string& placement, RewardedCallback onClosed) = 0;
    virtual bool IsRewardedReady() = 0;

    virtual void LoadAppOpen() = 0;
    virtual void ShowAppOpen() = 0;
    virtual bool IsAppOpenReady() = 0;

    virtual void CreateBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // The height in screen pixels of the banner this back end puts at the bottom of the screen
    // (whether or not it is on screen yet): what the screens keep clear. 0: it shows none.
    virtual float BannerPixelHeight() const { return 0.0f; }

    // Raised once the back end is ready to serve ads (after the banner has been made). One list
    // for the whole program.
    static inline Event<> OnAdsInitialized;

  protected:
    IAdProvider() = default;
    IAdProvider(const IAdProvider&) = default;
    IAdProvider& operator=(const IAdProvider&) = default;
};

}  // namespace GameFramework
