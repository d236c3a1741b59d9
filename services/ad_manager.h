#pragma once
// The ad facade: the one place the game asks for ads. Callers pass a placement name (it names the
// request and selects nothing here) and a callback.
//
// At creation the facade makes the mediation provider and starts it; when the provider announces
// that ads are ready, the facade shows the banner, which then stays for the whole run.

#include "engine/core/object.h"
#include "framework/mono_singleton.h"
#include "services/ad_provider.h"

#include <memory>
#include <string>

namespace GameFramework {

class ADManager : public MonoSingleton<ADManager> {
  public:
    // With a rewarded ad ready, shows it; `onClosed` later runs once, with whether the reward was
    // earned, when it has been closed. With none ready, shows the toast "ad not loaded" and
    // `onClosed` never runs.
    void ShowRewardAd(const std::string& placement, IAdProvider::RewardedCallback onClosed);
    // The same with `onClosed` a member of `owner`: it runs only if the owner still lives when
    // the ad is closed (a screen or button may be destroyed while its ad shows).
    template <class Owner>
    void ShowRewardAd(const std::string& placement, Owner& owner,
                      void (Owner::*onClosed)(bool earned)) {
        ShowRewardAd(placement, [self = engine::Ref<Owner>(&owner), onClosed](bool earned) {
            if (Owner* alive = self.Get()) {
                (alive->*onClosed)(earned);
            }
        });
    }
    // Runs `onClosed` (when set) before returning; shows no ad.
    void ShowInterAd(const std::string& placement, const IAdProvider::ClosedCallback& onClosed);
    // Whether the provider holds a loaded interstitial.
    bool IsInterAdReady();
    void ShowBanner();
    void HideBanner();
    // The provider's banner height in screen pixels; 0 without a provider.
    float BannerPixelHeight() const;

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void HandleAdsInitialized();

    std::unique_ptr<IAdProvider> m_Provider;
};

}  // namespace GameFramework
