/*
 * Shows ads as live object trees: at most one panel, one banner per ad unit, and one input object
 * shared by them all. A show call replaces what its slot held and makes the new tree outlast scene
 * loads. A hide call destroys the tree and then drops the input object once no panel or banner is
 * left.
 */
#include "ads_view/drawn_ad_presenter.h"

#include "ads_view/ad_banner_view.h"
#include "ads_view/ad_panel_view.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/event_system.h"

namespace ads {
namespace {

// The handle is reset even when its object is already gone, so it reads empty straight afterwards;
// ReleaseInputIfIdle relies on that when it tests `panel_`.
void DestroyIfAlive(engine::Ref<engine::GameObject>& ref) {
    if (engine::GameObject* go = ref.Get()) {
        engine::Destroy(*go);
    }
    ref.Reset();
}

}  // namespace

DrawnAdPresenter::~DrawnAdPresenter() {
    // Normally the SDK has hidden everything before it lets a presenter go; at engine teardown
    // the objects are already gone and the handles read empty.
    DestroyIfAlive(panel_);
    for (auto& [adUnitId, banner] : banners_) {
        DestroyIfAlive(banner);
    }
    DestroyIfAlive(input_);
}

void DrawnAdPresenter::ShowPanel(const AdPanel& panel) {
    DestroyIfAlive(panel_);
    EnsureInput();
    engine::GameObject& root = view::BuildAdPanel(panel, kAdPanelSortingOrder);
    engine::SceneManager::DontDestroyOnLoad(root);
    panel_ = root;
}

void DrawnAdPresenter::HidePanel() {
    DestroyIfAlive(panel_);
    ReleaseInputIfIdle();
}

void DrawnAdPresenter::ShowBanner(const BannerView& banner) {
    // Indexing adds an empty handle for a new ad unit, which DestroyIfAlive accepts; for a known
    // unit the old strip goes before its replacement is built.
    auto& slot = banners_[banner.adUnitId];
    DestroyIfAlive(slot);
    EnsureInput();
    engine::GameObject& root = view::BuildAdBanner(banner, kAdBannerSortingOrder);
    engine::SceneManager::DontDestroyOnLoad(root);
    slot = root;
}

void DrawnAdPresenter::HideBanner(const std::string& adUnitId) {
    if (auto it = banners_.find(adUnitId); it != banners_.end()) {
        DestroyIfAlive(it->second);
        // The entry must go, not just its object: a leftover empty handle would keep `banners_`
        // non-empty and the input object alive.
        banners_.erase(it);
    }
    ReleaseInputIfIdle();
}

engine::GameObject* DrawnAdPresenter::banner(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it != banners_.end() ? it->second.Get() : nullptr;
}

void DrawnAdPresenter::EnsureInput() {
    if (input_) {
        return;
    }
    engine::GameObject& go = engine::GameObject::Create("Test Ad Input");
    go.AddComponent<engine::EventSystem>();
    engine::SceneManager::DontDestroyOnLoad(go);
    input_ = go;
}

// Called after each hide. With a banner still up, closing the panel keeps the input object; hiding
// that last banner then destroys it, and the next show creates a new one.
void DrawnAdPresenter::ReleaseInputIfIdle() {
    if (!banners_.empty() || panel_) {
        return;
    }
    DestroyIfAlive(input_);
}

}  // namespace ads
