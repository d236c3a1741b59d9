/*
 * Turns an ad-revenue record into one flat JSON object and back. Reading is all or nothing: a
 * missing or wrongly typed field yields no record rather than a partly filled one.
 */
#include "attribution/ad_revenue.h"

namespace attribution {

nlohmann::ordered_json AdRevenue::ToJson() const {
    return {{"source", source_},   {"revenue", revenue_}, {"currency", currency_},
            {"network", network_}, {"ad_unit", adUnit_},  {"placement", placement_}};
}

std::optional<AdRevenue> AdRevenue::FromJson(const nlohmann::json& json) {
    // Text that failed to parse arrives here as a discarded value, which is not an object either.
    if (!json.is_object()) {
        return std::nullopt;
    }
    auto text = [&](const char* name) -> const nlohmann::json* {
        auto it = json.find(name);
        return it != json.end() && it->is_string() ? &*it : nullptr;
    };
    auto revenue = json.find("revenue");
    // The setters below pick from this array by position, so its order and their indexes must
    // change together.
    const nlohmann::json* fields[] = {text("source"), text("currency"), text("network"),
                                      text("ad_unit"), text("placement")};
    // Whole numbers pass too: a revenue of 2 is read back as 2.0.
    if (revenue == json.end() || !revenue->is_number()) {
        return std::nullopt;
    }
    for (const nlohmann::json* field : fields) {
        if (field == nullptr) {
            return std::nullopt;
        }
    }
    AdRevenue record(fields[0]->get<std::string>());
    record.SetRevenue(revenue->get<double>(), fields[1]->get<std::string>());
    record.SetAdRevenueNetwork(fields[2]->get<std::string>());
    record.SetAdRevenueUnit(fields[3]->get<std::string>());
    record.SetAdRevenuePlacement(fields[4]->get<std::string>());
    return record;
}

}  // namespace attribution
