// Fuzzes the test-ad SDK's settings: any file text gives settings (bad members keep their
// defaults), and any command-line assignment is applied or refused with AdSettingsError. Every
// value that gets in is a finite number >= 0.
#include "ads/ad_settings.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void CheckAmounts(const ads::AdSettings& s) {
    for (double v : {s.initDelay, s.loadLatency, s.rewardTime, s.revenue}) {
        if (!std::isfinite(v) || v < 0) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckAmounts(ads::ParseAdSettings(text, "fuzz"));
    ads::AdSettings settings;
    try {
        ads::ApplyAdSetting(settings, text);
    } catch (const ads::AdSettingsError&) {
    }
    CheckAmounts(settings);
    return 0;
}
