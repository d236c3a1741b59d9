#include "services/ad_manager.h"

#include "engine/core/object.h"
#include "framework/ui/ui_manager.h"
#include "services/mediation_ad_provider.h"

namespace GameFramework {

void ADManager::OnCreate() {
    MonoSingleton<ADManager>::OnCreate();
    // A duplicate is already going away: it must not start the SDK a second time.
    if (!IsRegisteredInstance()) {
        return;
    }
    m_Provider = std::make_unique<MediationAdProvider>();
    m_Provider->Init();
    // The static list outlives this component: owned, so a late announcement is never delivered.
    IAdProvider::OnAdsInitialized.Add(*this, [this] { HandleAdsInitialized(); });
}

void ADManager::OnEnable() {
    if (m_Provider) {
        m_Provider->OnHostEnabled();
    }
}

void ADManager::ShowRewardAd(const std::string& placement, IAdProvider::RewardedCallback onClosed) {
    if (m_Provider && m_Provider->IsRewardedReady()) {
        m_Provider->ShowRewarded(placement, std::move(onClosed));
        return;
    }
    UIManager::Instance().Popup("ad not loaded");
}

void ADManager::ShowInterAd(const std::string& placement,
                            const IAdProvider::ClosedCallback& onClosed) {
    (void)placement;
    if (onClosed) {
        onClosed();
    }
}

bool ADManager::IsInterAdReady() {
    return m_Provider && m_Provider->IsInterstitialReady();
}

void ADManager::ShowBanner() {
    if (m_Provider) {
        m_Provider->ShowBanner();
    }
}

void ADManager::HideBanner() {
    if (m_Provider) {
        m_Provider->HideBanner();
    }
}

float ADManager::BannerPixelHeight() const {
    return m_Provider ? m_Provider->BannerPixelHeight() : 0.0f;
}

void ADManager::HandleAdsInitialized() {
    ShowBanner();
}

}  // namespace GameFramework
