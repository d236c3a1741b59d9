#pragma once
// What the test ads look like on screen, kept apart from the SDK's logic. The SDK tells its
// presenter when a full-screen panel opens or closes and when a banner strip appears or goes;
// a drawing presenter turns that into interface objects, the headless one draws nothing.
//
// Calls come on the main thread, from inside SDK calls (Show, CloseAd, ShowBanner, ...) or from
// the SDK's engine-loop hook. A presenter must not call back into the SDK from these calls; its
// close button calls AdSdk::CloseAd() later, from the click.

#include "ads/ad_types.h"

#include <string>

namespace ads {

// A full-screen test ad on screen (or the full-screen view of a clicked banner).
struct AdPanel {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string placement;
    double shownAt = 0.0;     // engine unscaled time when it opened
    double rewardTime = 0.0;  // rewarded: seconds to watch for the reward; 0 for other formats
};

struct BannerView {
    std::string adUnitId;
    BannerPosition position = BannerPosition::BottomCenter;
};

class AdPresenter {
  public:
    virtual ~AdPresenter() = default;

    // At most one panel is open at a time; ShowPanel is never called while one is open.
    virtual void ShowPanel(const AdPanel& panel) = 0;
    virtual void HidePanel() = 0;
    // A banner with a loaded ad became visible / stopped being visible.
    virtual void ShowBanner(const BannerView& banner) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
};

class HeadlessAdPresenter final : public AdPresenter {
  public:
    void ShowPanel(const AdPanel&) override {}
    void HidePanel() override {}
    void ShowBanner(const BannerView&) override {}
    void HideBanner(const std::string&) override {}
};

}  // namespace ads
