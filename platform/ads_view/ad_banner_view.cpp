/*
 * Builds a banner as a clickable, labelled strip on an overlay canvas of its own. The screen
 * position becomes one point used as both anchor and pivot, and clicks go back to AdSdk by ad unit
 * id.
 */
#include "ads_view/ad_banner_view.h"

#include "ads/ad_sdk.h"
#include "ads_view/ad_view_widgets.h"

namespace ads::view {
namespace {

constexpr engine::Color kStrip{0.99f, 0.81f, 0.29f, 1.0f};
constexpr engine::Color kInk{0.12f, 0.13f, 0.16f, 1.0f};

}  // namespace

// The point also serves as the strip's pivot, so TopRight, {1, 1}, lays the strip's own top right
// corner on the screen's and no offset is needed to keep it from hanging over that edge.
engine::Vec2 BannerAnchor(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
            return {0.0f, 1.0f};
        case BannerPosition::TopCenter:
            return {0.5f, 1.0f};
        case BannerPosition::TopRight:
            return {1.0f, 1.0f};
        case BannerPosition::CenterLeft:
            return {0.0f, 0.5f};
        case BannerPosition::Centered:
            return {0.5f, 0.5f};
        case BannerPosition::CenterRight:
            return {1.0f, 0.5f};
        case BannerPosition::BottomLeft:
            return {0.0f, 0.0f};
        case BannerPosition::BottomCenter:
            return {0.5f, 0.0f};
        case BannerPosition::BottomRight:
            return {1.0f, 0.0f};
    }
    return {0.5f, 0.0f};
}

engine::GameObject& BuildAdBanner(const BannerView& banner, int sortingOrder) {
    // Matching by width (0) keeps the canvas 1080 units wide: on a 720-pixel screen the 960x150
    // strip covers 640x100 pixels, in line with BannerPixelWidth and BannerPixelHeight.
    engine::GameObject& root =
        MakeOverlayCanvas("Test Banner " + banner.adUnitId, sortingOrder, 0.0f);
    auto& strip =
        MakeElement("Strip", root.transform(),
                    {BannerAnchor(banner.position), {0, 0}, {kBannerWidth, kBannerHeight}});
    // The listener captures its own copy of the id, since `banner` is only borrowed for this call
    // and the click comes later.
    std::string adUnitId = banner.adUnitId;
    AddButton(AddPlainImage(strip, kStrip), [adUnitId] { AdSdk::Get().ClickBanner(adUnitId); });
    AddLabel(MakeStretched("Label", strip), kBannerLabel, 64.0f, kInk);
    return root;
}

}  // namespace ads::view
