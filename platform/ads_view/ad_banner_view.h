#pragma once
// A test banner strip of the SDK's banner size (ad_types.h: 960x150 canvas units, the canvas
// keeping the reference width of 1080 so the strip spans the same share of every screen's
// width), placed at the banner's screen position and labelled "Test banner".
//
// The tree, by the paths Transform::Find takes from the root:
//   Strip         a click calls AdSdk::ClickBanner(ad unit)
//   Strip/Label

#include "ads/ad_presenter.h"
#include "engine/core/game_object.h"

namespace ads::view {

inline constexpr const char* kBannerLabel = "Test banner";
inline constexpr const char* kBannerStripPath = "Strip";
inline constexpr float kBannerWidth = kBannerReferenceStripWidth;    // canvas units
inline constexpr float kBannerHeight = kBannerReferenceStripHeight;  // canvas units

// The anchor (and pivot) of a position, as fractions of the screen from the bottom left.
engine::Vec2 BannerAnchor(BannerPosition position);

// Builds the strip as a root overlay canvas at `sortingOrder`; returns the root.
engine::GameObject& BuildAdBanner(const BannerView& banner, int sortingOrder);

}  // namespace ads::view
