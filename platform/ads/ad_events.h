#pragma once
// The events of each ad format. All are raised on the main thread from the engine's loop, never
// inside the SDK call that caused them.

#include "ads/ad_event.h"
#include "ads/ad_types.h"

#include <string>

namespace ads {

// Interstitial and app-open ads.
struct FullscreenAdEvents {
    explicit FullscreenAdEvents(const std::string& format)
        : loaded(format + ".loaded"),
          loadFailed(format + ".load_failed"),
          displayed(format + ".displayed"),
          displayFailed(format + ".display_failed"),
          clicked(format + ".clicked"),
          hidden(format + ".hidden"),
          revenuePaid(format + ".revenue_paid") {}

    AdEvent<std::string, AdInfo> loaded;       // ad unit id, the loaded ad
    AdEvent<std::string, AdError> loadFailed;  // ad unit id, why
    AdEvent<std::string, AdInfo> displayed;    // the ad is on screen
    AdEvent<std::string, AdError, AdInfo> displayFailed;
    AdEvent<std::string, AdInfo> clicked;
    AdEvent<std::string, AdInfo> hidden;       // the player closed the ad
    AdEvent<std::string, AdInfo> revenuePaid;  // one per impression
};

struct RewardedAdEvents : FullscreenAdEvents {
    RewardedAdEvents()
        : FullscreenAdEvents("rewarded"), rewardReceived("rewarded.reward_received") {}

    // The player watched long enough; comes before the hidden event of the same showing.
    AdEvent<std::string, Reward, AdInfo> rewardReceived;
};

struct BannerAdEvents {
    BannerAdEvents()
        : loaded("banner.loaded"),
          loadFailed("banner.load_failed"),
          clicked("banner.clicked"),
          revenuePaid("banner.revenue_paid"),
          expanded("banner.expanded"),
          collapsed("banner.collapsed") {}

    AdEvent<std::string, AdInfo> loaded;
    AdEvent<std::string, AdError> loadFailed;
    AdEvent<std::string, AdInfo> clicked;
    AdEvent<std::string, AdInfo> revenuePaid;  // one per time the banner comes on screen
    AdEvent<std::string, AdInfo> expanded;     // a click opened the banner's full-screen view
    AdEvent<std::string, AdInfo> collapsed;    // that view was closed
};

}  // namespace ads
