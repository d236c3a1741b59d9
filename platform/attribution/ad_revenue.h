#pragma once
// One ad-revenue record of the attribution SDK: what an ad impression earned and where it ran.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace attribution {

// The source identifier this SDK defines for the local ad-mediation SDK (platform/ads).
inline constexpr const char* kAdRevenueSourceLocalMediation = "local_ads_mediation";

class AdRevenue {
  public:
    explicit AdRevenue(std::string source) : source_(std::move(source)) {}

    void SetRevenue(double amount, std::string currency) {
        revenue_ = amount;
        currency_ = std::move(currency);
    }
    void SetAdRevenueNetwork(std::string network) { network_ = std::move(network); }
    void SetAdRevenueUnit(std::string adUnit) { adUnit_ = std::move(adUnit); }
    void SetAdRevenuePlacement(std::string placement) { placement_ = std::move(placement); }

    const std::string& source() const { return source_; }
    double revenue() const { return revenue_; }
    const std::string& currency() const { return currency_; }
    const std::string& network() const { return network_; }
    const std::string& adUnit() const { return adUnit_; }
    const std::string& placement() const { return placement_; }

    // One queue line: {"source":..,"revenue":..,"currency":..,"network":..,"ad_unit":..,
    // "placement":..}. FromJson answers nothing for an object that is not of this form.
    nlohmann::ordered_json ToJson() const;
    static std::optional<AdRevenue> FromJson(const nlohmann::json& json);

    bool operator==(const AdRevenue&) const = default;

  private:
    std::string source_;
    double revenue_ = 0.0;
    std::string currency_;
    std::string network_;
    std::string adUnit_;
    std::string placement_;
};

}  // namespace attribution
