#pragma once
// A static builder of advertising analytics events, of the same shape as TrackingManager's: each
// operation collects its parameters in its own map and ends with the send step.

#include "services/analytics_params.h"

#include <optional>
#include <string>

namespace MyGame {

class AdAnalytics {
  public:
    AdAnalytics() = delete;

    // The event name TrackInterstitialStep sends.
    static constexpr const char* kInterstitialStepEvent = "ad_interstitial_step";

    // Adds `key` = `value`, then sends `eventName`.
    static void SendEvent(const std::string& eventName, const std::string& key,
                          AnalyticsValue value);
    // Ends the event: the parameters are sent and emptied.
    static void SendEvent(const std::string& eventName);

    // "from" only when set and not empty; "adType" = "iv"; "step" only when not empty;
    // "networkName" always (unset stays unset); "errorCode" only when not empty.
    static void TrackInterstitialStep(const std::optional<std::string>& from,
                                      const std::string& step,
                                      const std::optional<std::string>& networkName,
                                      const std::string& errorCode);
    // "ad_revenue" with countryCode, revenue, networkName, adUnitId, adFormat, placement and
    // adSource, in this order.
    static void TrackAdRevenueEvent(const std::string& countryCode, double revenue,
                                    const std::string& networkName, const std::string& adUnitId,
                                    const std::string& adFormat, const std::string& placement,
                                    const std::string& adSource);

    // "name: value, " for each parameter of the event being built, in order; "" when empty.
    static std::string DescribeParams();

    static const AnalyticsParams& params() { return s_Params; }

  private:
    static inline AnalyticsParams s_Params;
};

}  // namespace MyGame
