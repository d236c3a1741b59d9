#pragma once
// The ad SDK's presenter for real screens: draws the test panel and the banner strips with the
// interface layer, windowed and headless (headless screenshots show them too).
//
// Install it once the renderer exists:
//   ads::AdSdk::Get().SetPresenter(std::make_unique<ads::DrawnAdPresenter>());
//
// Everything it draws lives on screen-overlay canvases above every canvas of the game (see the
// sorting orders below) and survives scene loads while shown. While anything is shown it also
// keeps an event system of its own, so the close button works in scenes that have none; when the
// game has one as well, whichever was enabled first routes the pointer (they behave the same).
// Button clicks call back into the SDK (CloseAd, ClickAd, ClickBanner); the presenter calls
// themselves never do.

#include "ads/ad_presenter.h"
#include "engine/core/game_object.h"

#include <limits>
#include <map>
#include <string>

namespace ads {

// Canvas sorting orders of the test ads. The game keeps its own canvases below kBannerSortingOrder.
inline constexpr int kAdPanelSortingOrder = std::numeric_limits<int>::max();
inline constexpr int kAdBannerSortingOrder = kAdPanelSortingOrder - 1;

class DrawnAdPresenter final : public AdPresenter {
  public:
    DrawnAdPresenter() = default;
    ~DrawnAdPresenter() override;
    DrawnAdPresenter(const DrawnAdPresenter&) = delete;
    DrawnAdPresenter& operator=(const DrawnAdPresenter&) = delete;

    void ShowPanel(const AdPanel& panel) override;
    void HidePanel() override;
    void ShowBanner(const BannerView& banner) override;
    void HideBanner(const std::string& adUnitId) override;

    // The root objects on screen now, or nullptr (for scenario scripts and tests that look for
    // the panel's parts by name: see ad_panel_view.h and ad_banner_view.h).
    engine::GameObject* panel() const { return panel_.Get(); }
    engine::GameObject* banner(const std::string& adUnitId) const;

  private:
    void EnsureInput();
    void ReleaseInputIfIdle();

    engine::Ref<engine::GameObject> panel_;
    std::map<std::string, engine::Ref<engine::GameObject>> banners_;
    engine::Ref<engine::GameObject> input_;
};

}  // namespace ads
