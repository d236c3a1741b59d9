#pragma once
// A provider that serves nothing: every load is ignored and every ad reads as not ready. A
// rewarded request is granted at once, so code paths behind rewards can run without ads.

#include "services/ad_provider.h"

namespace GameFramework {

class NullAdProvider final : public IAdProvider {
  public:
    void Init() override {}
    void OnHostEnabled() override {}
    void OnPauseChanged(bool paused) override { (void)paused; }

    void LoadInterstitial() override {}
    // Never runs `onClosed`.
    void ShowInterstitial(const std::string& placement, ClosedCallback onClosed) override;
    bool IsInterstitialReady() override { return false; }

    void LoadRewarded() override {}
    // Runs `onClosed(true)` before returning, when it is set.
    void ShowRewarded(const std::string& placement, RewardedCallback onClosed) override;
    bool IsRewardedReady() override { return false; }

    void LoadAppOpen() override {}
    void ShowAppOpen() override {}
    bool IsAppOpenReady() override { return false; }

    void CreateBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
};

}  // namespace GameFramework
