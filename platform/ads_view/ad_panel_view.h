#pragma once
// The full-screen test ad: a dark translucent backdrop that takes every press, a light card with
// the title "Test ad", what is shown (format, ad unit, placement), for rewarded ads a countdown to
// the reward, and a close button. Laid out on the 1080x1920 reference canvas.
//
// The tree, by the paths Transform::Find takes from the root:
//   Backdrop                 full screen, blocks input beneath the panel
//   Card                     a click calls AdSdk::ClickAd()
//   Card/Title, Card/Details, Card/Countdown (rewarded only)
//   Card/Close Button        a click calls AdSdk::CloseAd()

#include "ads/ad_presenter.h"
#include "engine/core/game_object.h"

#include <string>

namespace ads::view {

inline constexpr const char* kPanelTitle = "Test ad";
inline constexpr const char* kPanelCardPath = "Card";
inline constexpr const char* kPanelTitlePath = "Card/Title";
inline constexpr const char* kPanelDetailsPath = "Card/Details";
inline constexpr const char* kPanelCountdownPath = "Card/Countdown";
inline constexpr const char* kPanelClosePath = "Card/Close Button";

// "Rewarded ad\nAd unit: ...\nPlacement: ..." for the details line.
std::string PanelDetails(const AdPanel& panel);

// Builds the panel's tree as a root overlay canvas at `sortingOrder`; returns the root.
engine::GameObject& BuildAdPanel(const AdPanel& panel, int sortingOrder);

}  // namespace ads::view
