/*
 * Drops the interstitial callback and answers the rewarded one inside the call itself.
 */
#include "services/null_ad_provider.h"

namespace GameFramework {

void NullAdProvider::ShowInterstitial(const std::string& placement, ClosedCallback onClosed) {
    (void)placement;
    (void)onClosed;
}

void NullAdProvider::ShowRewarded(const std::string& placement, RewardedCallback onClosed) {
    (void)placement;
    // Calling an empty std::function would throw std::bad_function_call.
    if (onClosed) {
        onClosed(true);
    }
}

}  // namespace GameFramework
