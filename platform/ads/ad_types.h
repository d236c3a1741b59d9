#pragma once
// The values the ad SDK hands to its callers: formats, screen positions, ad info, errors, rewards.

#include <string>
#include <string_view>

namespace ads {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

// "banner", "interstitial", "rewarded", "app_open": the names the trace uses.
std::string_view ToString(AdFormat format);

// Where a banner sits on the screen.
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

std::string_view ToString(BannerPosition position);

// A banner's size: the usual 320x50-point phone banner, spanning 960/1080 of the screen's width
// on every screen (so 960x150 pixels at 1080 wide). What a game keeps clear for it.
inline constexpr float kBannerReferenceWidth = 1080.0f;  // the screen width of the sizes below
inline constexpr float kBannerReferenceStripWidth = 960.0f;
inline constexpr float kBannerReferenceStripHeight = 150.0f;
inline float BannerPixelHeight(int screenWidth) {
    return kBannerReferenceStripHeight * static_cast<float>(screenWidth) / kBannerReferenceWidth;
}
inline float BannerPixelWidth(int screenWidth) {
    return kBannerReferenceStripWidth * static_cast<float>(screenWidth) / kBannerReferenceWidth;
}

// One ad impression (or the ad waiting to make one), as events report it.
struct AdInfo {
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
    std::string networkName;
    std::string placement;  // as given to the show call; empty for banners
    double revenue = 0.0;   // US dollars for this impression
};

enum class AdErrorCode {
    NotInitialized = 1,  // the call came before the initialised event
    NoFill = 2,          // no ad was available for the request
    NotReady = 3,        // show was asked for a unit with no loaded ad
    AlreadyShowing = 4,  // another full-screen ad is on screen
    DisplayFailed = 5,   // the loaded ad could not be displayed
};

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

// Handed to the initialised event.
struct SdkConfiguration {
    bool testAds = true;  // this SDK serves test ads only
};

}  // namespace ads
