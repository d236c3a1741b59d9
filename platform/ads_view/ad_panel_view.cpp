/*
 * Builds the full-screen ad as one tree: a backdrop, then a card holding the texts, the close
 * button and, for rewarded ads, a countdown. Buttons only call AdSdk, so nothing here takes the
 * panel down itself. The card's rows are placed by hand, which means that a change to one height
 * or offset has to be checked against its neighbours.
 */
#include "ads_view/ad_panel_view.h"

#include "ads/ad_sdk.h"
#include "ads_view/ad_countdown.h"
#include "ads_view/ad_view_widgets.h"

#include <fmt/format.h>

namespace ads::view {
namespace {

constexpr engine::Color kBackdrop{0.04f, 0.05f, 0.07f, 0.82f};
constexpr engine::Color kCard{0.95f, 0.96f, 0.97f, 1.0f};
constexpr engine::Color kInk{0.12f, 0.13f, 0.16f, 1.0f};
constexpr engine::Color kMutedInk{0.35f, 0.37f, 0.42f, 1.0f};
constexpr engine::Color kAccent{0.16f, 0.44f, 0.88f, 1.0f};
constexpr engine::Color kOnAccent{1.0f, 1.0f, 1.0f, 1.0f};

constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr engine::Vec2 kBottom{0.5f, 0.0f};

std::string_view FormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial ad";
        case AdFormat::Rewarded:
            return "Rewarded ad";
        case AdFormat::AppOpen:
            return "App-open ad";
        case AdFormat::Banner:
            return "Banner ad (expanded)";
    }
    // Only a value outside the enumerators gets here; the format a new enumerator stands for needs
    // its own case above.
    return "Ad";
}

// The deadline is a point in time, not a duration: shown at 12.0 with a reward time of 5.0, it is
// 17.0. AdCountdown compares it with the unscaled clock, so `shownAt` must be on that clock too.
void AddCountdown(engine::RectTransform& card, const AdPanel& panel) {
    auto& element = MakeElement("Countdown", card, {kTop, {0, -560}, {820, 90}});
    engine::Text& label = AddLabel(element, "", 56.0f, kAccent);
    auto& countdown = element.gameObject().AddComponent<AdCountdown>();
    countdown.deadline = panel.shownAt + panel.rewardTime;
    countdown.label = engine::Ref<engine::Text>(label);
    countdown.Refresh();  // right now, not only from the first Update
}

// Placed from the card's bottom edge, unlike the other rows: it fills 80 to 230 units above it,
// which is 810 to 960 below the top of the 1040-unit card.
void AddCloseButton(engine::RectTransform& card) {
    auto& element = MakeElement("Close Button", card, {kBottom, {0, 80}, {460, 150}});
    engine::Image& image = AddPlainImage(element, kAccent);
    AddButton(image, [] { AdSdk::Get().CloseAd(); });
    AddLabel(MakeStretched("Label", element), "Close", 68.0f, kOnAccent);
}

}  // namespace

std::string PanelDetails(const AdPanel& panel) {
    return fmt::format("{}\nAd unit: {}\nPlacement: {}", FormatLabel(panel.format), panel.adUnitId,
                       panel.placement.empty() ? "none" : panel.placement);
}

engine::GameObject& BuildAdPanel(const AdPanel& panel, int sortingOrder) {
    engine::GameObject& root = MakeOverlayCanvas("Test Ad Panel", sortingOrder, 0.5f);
    engine::Transform& top = root.transform();

    AddPlainImage(MakeStretched("Backdrop", top), kBackdrop);

    auto& card = MakeElement("Card", top, {{0.5f, 0.5f}, {0, 0}, {900, 1040}});
    AddButton(AddPlainImage(card, kCard), [] { AdSdk::Get().ClickAd(); });
    // Rows hang from the card's top edge: the title fills 90 to 240 units below it, the details
    // 280 to 530 and the countdown 560 to 650.
    AddLabel(MakeElement("Title", card, {kTop, {0, -90}, {820, 150}}), kPanelTitle, 120.0f, kInk);
    engine::Text& details = AddLabel(MakeElement("Details", card, {kTop, {0, -280}, {820, 250}}),
                                     PanelDetails(panel), 48.0f, kMutedInk);
    // A long ad unit id or placement breaks onto a further line instead of running past the
    // 820-unit width.
    details.wrap = true;
    if (panel.format == AdFormat::Rewarded) {
        AddCountdown(card, panel);
    }
    AddCloseButton(card);
    return root;
}

}  // namespace ads::view
