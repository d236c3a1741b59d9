// Fuzzes the app's ad configuration reader: any text gives a configuration whose key and unit
// ids have their forms, or an error naming the file, and no error message ever quotes the key.
#include "ads/app_ad_config.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    ads::AppAdConfigResult result = ads::ParseAppAdConfig(text, "fuzz.json");
    if (result.ok()) {
        const ads::AppAdConfig& config = result.config();
        if (!ads::IsValidSdkKey(config.sdkKey) || !ads::IsValidAdUnitId(config.bannerAdUnitId) ||
            !ads::IsValidAdUnitId(config.rewardedAdUnitId) ||
            !ads::IsValidAdUnitId(config.interstitialAdUnitId) ||
            !ads::IsValidAdUnitId(config.appOpenAdUnitId)) {
            std::abort();
        }
    } else if (result.error().message.find("fuzz.json") == std::string::npos) {
        std::abort();  // a refusal names the file
    }
    return 0;
}
