/*
 * Gives ad formats and banner positions their fixed lower-case names, through one switch per enum.
 * The returned views point at string literals, so they stay valid for the whole run.
 */
#include "ads/ad_types.h"

namespace ads {

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app_open";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. The switch has no
    // default, which lets a compiler warn when a new format lacks its case.
    return "banner";
}

std::string_view ToString(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
            return "top_left";
        case BannerPosition::TopCenter:
            return "top_center";
        case BannerPosition::TopRight:
            return "top_right";
        case BannerPosition::CenterLeft:
            return "center_left";
        case BannerPosition::Centered:
            return "centered";
        case BannerPosition::CenterRight:
            return "center_right";
        case BannerPosition::BottomLeft:
            return "bottom_left";
        case BannerPosition::BottomCenter:
            return "bottom_center";
        case BannerPosition::BottomRight:
            return "bottom_right";
    }
    return "bottom_center";
}

}  // namespace ads
