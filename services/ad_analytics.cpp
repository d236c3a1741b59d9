/*
 * Builds each advertising event in one shared parameter list, which the one-argument SendEvent
 * sends and empties. A parameter added without a send would therefore travel with the next event,
 * so every tracking method must end in that step.
 */
#include "services/ad_analytics.h"

namespace MyGame {
namespace {

// Keeps unset apart from empty: an unset text becomes the empty variant state, while "" stays a
// text.
AnalyticsValue OptionalText(const std::optional<std::string>& text) {
    if (text) {
        return *text;
    }
    return std::monostate{};
}

}  // namespace

// Parameters already waiting in the list go out with this one.
void AdAnalytics::SendEvent(const std::string& eventName, const std::string& key,
                            AnalyticsValue value) {
    s_Params.Add(key, std::move(value));
    SendEvent(eventName);
}

void AdAnalytics::SendEvent(const std::string& eventName) {
    s_Params.Send(eventName);
}

// With `from` unset, step "show", no network name and an empty error code, the event carries
// adType, step and an unset networkName, in that order.
void AdAnalytics::TrackInterstitialStep(const std::optional<std::string>& from,
                                        const std::string& step,
                                        const std::optional<std::string>& networkName,
                                        const std::string& errorCode) {
    if (from && !from->empty()) {
        s_Params.Add("from", *from);
    }
    s_Params.Add("adType", std::string("iv"));
    if (!step.empty()) {
        s_Params.Add("step", step);
    }
    s_Params.Add("networkName", OptionalText(networkName));
    if (!errorCode.empty()) {
        s_Params.Add("errorCode", errorCode);
    }
    SendEvent(kInterstitialStepEvent);
}

// Nothing is filtered here: empty texts and a zero revenue are added too, and the revenue stays a
// number.
void AdAnalytics::TrackAdRevenueEvent(const std::string& countryCode, double revenue,
                                      const std::string& networkName, const std::string& adUnitId,
                                      const std::string& adFormat, const std::string& placement,
                                      const std::string& adSource) {
    s_Params.Add("countryCode", countryCode);
    s_Params.Add("revenue", revenue);
    s_Params.Add("networkName", networkName);
    s_Params.Add("adUnitId", adUnitId);
    s_Params.Add("adFormat", adFormat);
    s_Params.Add("placement", placement);
    s_Params.Add("adSource", adSource);
    SendEvent("ad_revenue");
}

std::string AdAnalytics::DescribeParams() {
    return s_Params.Describe();
}

}  // namespace MyGame
