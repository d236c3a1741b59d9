/*
 * Runs test ads as a small state machine on the engine's unscaled clock. A public call changes the
 * state at once and puts its events into schedule_, which Tick works through from the engine's
 * stage hook, so handlers run later, in the order the events were queued. Full-screen units go
 * from Idle through Loading to Ready in units_, and showing one fills panel_, the single slot that
 * a clicked banner's view shares. Banners live in banners_, and their visibility decides what the
 * presenter draws and when revenue is queued. Loads and shows can succeed only once initialisation
 * has finished.
 */
#include "ads/ad_sdk.h"

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"

#include <fmt/format.h>

namespace ads {
namespace {

engine::TraceFields AdFields(std::string_view what, AdFormat format, const std::string& adUnitId) {
    return {{"what", what}, {"format", ToString(format)}, {"unit", adUnitId}};
}

void TraceAd(engine::TraceFields fields) {
    engine::Trace::Emit("ad", std::move(fields));
}

void TraceAd(std::string_view what, const AdInfo& info) {
    engine::TraceFields fields = AdFields(what, info.format, info.adUnitId);
    if (info.format != AdFormat::Banner) {
        fields["placement"] = info.placement;
    }
    TraceAd(std::move(fields));
}

void TraceAd(std::string_view what, AdFormat format, const std::string& adUnitId,
             const AdError& error) {
    engine::TraceFields fields = AdFields(what, format, adUnitId);
    fields["code"] = static_cast<int>(error.code);
    fields["message"] = error.message;
    TraceAd(std::move(fields));
}

void TraceRevenue(const AdInfo& info) {
    engine::TraceFields fields = AdFields("revenue", info.format, info.adUnitId);
    if (info.format != AdFormat::Banner) {
        fields["placement"] = info.placement;
    }
    fields["revenue"] = info.revenue;
    fields["network"] = info.networkName;
    TraceAd(std::move(fields));
}

AdError NotInitialized() {
    return {AdErrorCode::NotInitialized,
            "the SDK is not initialised yet; wait for its initialised event"};
}

}  // namespace

AdSdk::AdSdk(engine::Engine& engine)
    : engine_(engine), presenter_(std::make_unique<HeadlessAdPresenter>()) {
    // The hook captures this, so the destructor has to take it out. Scheduled items capture this
    // too, but they sit in schedule_, a member that goes with the object without running them.
    hook_ = engine_.AddStageHook(engine::Stage::Continuations, [this] { Tick(); });
}

AdSdk::~AdSdk() {
    engine_.RemoveStageHook(hook_);
}

AdSdk& AdSdk::Get() {
    return engine::Engine::Current().Service<AdSdk>();
}

double AdSdk::Now() const {
    // The cover holds the game's clock, so on scaled time the watch time of a rewarded ad would
    // not run out while its panel is open.
    return engine_.time().unscaledTime;
}

void AdSdk::Tick() {
    schedule_.RunDue(Now());
}

// ---------------------------------------------------------------------------------------------
// Start-up

void AdSdk::SetSdkKey(std::string sdkKey) {
    if (phase_ != Phase::NotStarted) {
        engine::Log::Warning("ads: the SDK key is taken before Initialize only; ignored");
        return;
    }
    sdkKey_ = std::move(sdkKey);
}

void AdSdk::Initialize() {
    TraceAd({{"what", "init"}});
    if (sdkKey_.empty()) {
        throw engine::InvalidOperationException(
            "ads: set the SDK key with AdSdk::SetSdkKey before AdSdk::Initialize.");
    }
    if (phase_ != Phase::NotStarted) {
        engine::Log::Warning("ads: Initialize was called again; the SDK starts only once");
        return;
    }
    phase_ = Phase::Initializing;
    schedule_.At(Now() + settings_.initDelay, [this] {
        // The phase changes before the event is raised, so a handler of onInitialized can load ads
        // or create banners straight away.
        phase_ = Phase::Initialized;
        SdkConfiguration configuration;
        TraceAd({{"what", "initialized"}, {"test_ads", configuration.testAds}});
        onInitialized.Raise(configuration);
    });
}

// ---------------------------------------------------------------------------------------------
// Full-screen formats

FullscreenAdEvents& AdSdk::EventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return interstitialEvents;
        case AdFormat::Rewarded:
            return rewardedEvents;
        case AdFormat::AppOpen:
        case AdFormat::Banner:
            break;
    }
    return appOpenEvents;
}

AdInfo AdSdk::MakeInfo(AdFormat format, const std::string& adUnitId, std::string placement) const {
    // Revenue is copied from the settings at this moment. A show builds its info when the panel
    // opens, so a change of settings_.revenue before the queued events run does not alter them.
    return {format, adUnitId, kTestNetworkName, std::move(placement), settings_.revenue};
}

void AdSdk::Load(AdFormat format, const std::string& adUnitId) {
    TraceAd(AdFields("load", format, adUnitId));
    if (!IsInitialized()) {
        Later([this, format, adUnitId] { RaiseLoadFailed(format, adUnitId, NotInitialized()); });
        return;
    }
    UnitPhase& phase = units_[{format, adUnitId}];
    switch (phase) {
        case UnitPhase::Loading:
            return;  // the request in flight answers this one too
        case UnitPhase::Ready:
            Later([this, format, adUnitId] {
                // Tested again when the item runs: a Show between the call and the tick uses the
                // ad up, and loaded would then announce an ad that is gone.
                if (IsReady(format, adUnitId)) {
                    RaiseLoaded(format, adUnitId);
                }
            });
            return;
        case UnitPhase::Idle:
            break;
    }
    phase = UnitPhase::Loading;
    // The answer is fixed when the request is made, so a script's fill setting applies to the
    // loads it starts afterwards.
    bool filled = settings_.fill;
    schedule_.At(Now() + settings_.loadLatency,
                 [this, format, adUnitId, filled] { FinishLoad(format, adUnitId, filled); });
}

void AdSdk::FinishLoad(AdFormat format, const std::string& adUnitId, bool filled) {
    UnitPhase& phase = units_[{format, adUnitId}];
    // The phase is settled before the event goes out, because a loaded handler may call Show at
    // once and a load-failed handler may call Load. With Loading still set, the show would fail
    // and the new load would be swallowed.
    if (filled) {
        phase = UnitPhase::Ready;
        RaiseLoaded(format, adUnitId);
    } else {
        phase = UnitPhase::Idle;
        RaiseLoadFailed(format, adUnitId,
                        {AdErrorCode::NoFill, "no test ad is available (fill is off)"});
    }
}

void AdSdk::RaiseLoaded(AdFormat format, const std::string& adUnitId) {
    AdInfo info = MakeInfo(format, adUnitId, {});
    TraceAd(AdFields("loaded", format, adUnitId));
    if (format == AdFormat::Banner) {
        bannerEvents.loaded.Raise(adUnitId, info);
    } else {
        EventsOf(format).loaded.Raise(adUnitId, info);
    }
}

void AdSdk::RaiseLoadFailed(AdFormat format, const std::string& adUnitId, const AdError& error) {
    TraceAd("load_failed", format, adUnitId, error);
    if (format == AdFormat::Banner) {
        bannerEvents.loadFailed.Raise(adUnitId, error);
    } else {
        EventsOf(format).loadFailed.Raise(adUnitId, error);
    }
}

bool AdSdk::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto it = units_.find({format, adUnitId});
    return IsInitialized() && it != units_.end() && it->second == UnitPhase::Ready;
}

void AdSdk::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    engine::TraceFields fields = AdFields("show", format, adUnitId);
    fields["placement"] = placement;
    TraceAd(std::move(fields));
    if (!IsInitialized()) {
        FailDisplay(format, adUnitId, placement, NotInitialized());
        return;
    }
    // A show refused because a panel is open returns before units_ is touched, so its ad stays
    // Ready for a later try. A clicked banner's view counts as an open panel too.
    if (panel_) {
        FailDisplay(format, adUnitId, placement,
                    {AdErrorCode::AlreadyShowing, "another ad is on screen"});
        return;
    }
    if (!IsReady(format, adUnitId)) {
        FailDisplay(format, adUnitId, placement,
                    {AdErrorCode::NotReady, "no loaded ad waits for this ad unit"});
        return;
    }
    units_[{format, adUnitId}] = UnitPhase::Idle;  // the loaded ad is used up either way
    if (settings_.displayFail) {
        FailDisplay(
            format, adUnitId, placement,
            {AdErrorCode::DisplayFailed, "the test ad failed to display (display_fail is on)"});
        return;
    }
    OpenPanel(format, adUnitId, placement);
}

void AdSdk::OpenPanel(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    const double now = Now();
    // Read once, so the reward timer, the automatic close and the time kept in the panel agree
    // even if the setting changes during the ad.
    const double watchTime = settings_.rewardTime;
    ++showing_;
    rewardGranted_ = false;
    panel_ =
        AdPanel{format, adUnitId, placement, now, format == AdFormat::Rewarded ? watchTime : 0.0};
    presenter_->ShowPanel(*panel_);
    if (format != AdFormat::Banner) {
        // A full-screen ad covers the app as on a phone: the game holds until it is hidden.
        engine_.SetCovered(true);
    }

    // Displayed and revenue fall due now, the reward timer a watch time later. With a watch time
    // of 0 all are due together and the order of scheduling still decides. As separate items, a
    // std::exception out of the first does not stop the second.
    AdInfo info = MakeInfo(format, adUnitId, placement);
    Later([this, info] {
        TraceAd("displayed", info);
        EventsOf(info.format).displayed.Raise(info.adUnitId, info);
    });
    Later([this, info] {
        TraceRevenue(info);
        EventsOf(info.format).revenuePaid.Raise(info.adUnitId, info);
    });
    const std::uint64_t showing = showing_;
    if (format == AdFormat::Rewarded) {
        schedule_.At(now + watchTime, [this, showing] { GrantRewardIfEarned(showing); });
    }
    // Queued after the reward timer for the same due time, so the reward is granted before the
    // close. The watch time applies here to every format, though only a rewarded panel stores it.
    if (engine_.environment().headless && settings_.autoClose) {
        schedule_.At(now + watchTime, [this, showing] {
            if (panel_ && showing_ == showing) {
                CloseAd();
            }
        });
    }
}

void AdSdk::FailDisplay(AdFormat format, const std::string& adUnitId, const std::string& placement,
                        AdError error) {
    AdInfo info = MakeInfo(format, adUnitId, placement);
    Later([this, info, error] {
        engine::TraceFields fields = AdFields("display_failed", info.format, info.adUnitId);
        fields["placement"] = info.placement;
        fields["code"] = static_cast<int>(error.code);
        fields["message"] = error.message;
        TraceAd(std::move(fields));
        EventsOf(info.format).displayFailed.Raise(info.adUnitId, error, info);
    });
}

// Called by the timer and again by CloseAd; rewardGranted_ lets only the first success through.
// settings_.reward is read at each call, so an ad whose timer found it off can still earn the
// reward at the close if it has been switched on by then.
void AdSdk::GrantRewardIfEarned(std::uint64_t showing) {
    // Showing 1 opens at 100 with 5 seconds to watch and is closed at 102; showing 2 opens at 103.
    // The timer due at 105 carries 1, finds 2 and returns, and showing 2 is granted at 108. The
    // time test adds the same two numbers as the timer's due time, so a timer that has come due
    // passes it.
    if (!panel_ || showing_ != showing || rewardGranted_ || panel_->format != AdFormat::Rewarded ||
        !settings_.reward || panel_->shownAt + panel_->rewardTime > Now()) {
        return;
    }
    rewardGranted_ = true;
    AdInfo info = MakeInfo(AdFormat::Rewarded, panel_->adUnitId, panel_->placement);
    Later([this, info] {
        Reward reward{"reward", 1};
        engine::TraceFields fields = AdFields("reward", info.format, info.adUnitId);
        fields["placement"] = info.placement;
        fields["label"] = reward.label;
        fields["amount"] = reward.amount;
        TraceAd(std::move(fields));
        rewardedEvents.rewardReceived.Raise(info.adUnitId, reward, info);
    });
}

// ---------------------------------------------------------------------------------------------
// The player's side

bool AdSdk::CloseAd() {
    if (!panel_) {
        return false;
    }
    // A close in the same frame the watch time ran out still earns the reward, before hidden.
    GrantRewardIfEarned(showing_);
    // The panel is taken out before the event is queued, so a Show right after CloseAd finds the
    // slot free and can open the next ad in the same frame.
    AdPanel closed = std::move(*panel_);
    panel_.reset();
    presenter_->HidePanel();
    AdInfo info = MakeInfo(closed.format, closed.adUnitId, closed.placement);
    Later([this, info] {
        if (info.format == AdFormat::Banner) {
            TraceAd("collapsed", info);
            bannerEvents.collapsed.Raise(info.adUnitId, info);
        } else {
            // The game goes on before it hears, unless another ad opened in the meantime.
            if (!panel_) {
                engine_.SetCovered(false);
            }
            TraceAd("hidden", info);
            EventsOf(info.format).hidden.Raise(info.adUnitId, info);
        }
    });
    return true;
}

bool AdSdk::ClickAd() {
    if (!panel_) {
        return false;
    }
    // The panel stays open after a click; only CloseAd empties it. A click on a banner's
    // full-screen view lands here too and goes to bannerEvents.
    AdInfo info = MakeInfo(panel_->format, panel_->adUnitId, panel_->placement);
    Later([this, info] {
        TraceAd("clicked", info);
        if (info.format == AdFormat::Banner) {
            bannerEvents.clicked.Raise(info.adUnitId, info);
        } else {
            EventsOf(info.format).clicked.Raise(info.adUnitId, info);
        }
    });
    return true;
}

bool AdSdk::ClickBanner(const std::string& adUnitId) {
    if (panel_ || !IsBannerOnScreen(adUnitId)) {
        return false;
    }
    AdInfo info = MakeInfo(AdFormat::Banner, adUnitId, {});
    Later([this, info] {
        TraceAd("clicked", info);
        bannerEvents.clicked.Raise(info.adUnitId, info);
    });
    Later([this, info] {
        TraceAd("expanded", info);
        bannerEvents.expanded.Raise(info.adUnitId, info);
    });
    // Banners do not pass through Show or units_. The view opens directly, with no watch time, no
    // reward or close timer and no revenue of its own. Raising showing_ keeps a close timer left
    // from an earlier ad from shutting it.
    ++showing_;
    panel_ = AdPanel{AdFormat::Banner, adUnitId, {}, Now(), 0.0};
    presenter_->ShowPanel(*panel_);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Banner

void AdSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    engine::TraceFields fields = AdFields("banner_create", AdFormat::Banner, adUnitId);
    fields["position"] = ToString(position);
    TraceAd(std::move(fields));
    if (!IsInitialized()) {
        Later([this, adUnitId] { RaiseLoadFailed(AdFormat::Banner, adUnitId, NotInitialized()); });
        return;
    }
    if (banners_.contains(adUnitId)) {
        engine::Log::Warning(
            fmt::format("ads: the banner '{}' already exists; create ignored", adUnitId));
        return;
    }
    // The entry is made before the load ends, so ShowBanner can be called meanwhile: it sets
    // visible, and the banner comes on screen when the load fills.
    banners_[adUnitId] = Banner{position, false, false};
    bool filled = settings_.fill;
    schedule_.At(Now() + settings_.loadLatency,
                 [this, adUnitId, filled] { FinishBannerLoad(adUnitId, filled); });
}

void AdSdk::FinishBannerLoad(const std::string& adUnitId, bool filled) {
    if (!filled) {
        RaiseLoadFailed(AdFormat::Banner, adUnitId,
                        {AdErrorCode::NoFill, "no test banner is available (fill is off)"});
        return;
    }
    bool wasOnScreen = IsBannerOnScreen(adUnitId);
    banners_[adUnitId].loaded = true;
    RaiseLoaded(AdFormat::Banner, adUnitId);
    BannerVisibilityChanged(adUnitId, wasOnScreen);
}

void AdSdk::SetBannerVisible(const std::string& adUnitId, bool visible, std::string_view what) {
    TraceAd(AdFields(what, AdFormat::Banner, adUnitId));
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        engine::Log::Warning(
            fmt::format("ads: {} for '{}', which was not created after initialisation; ignored",
                        what, adUnitId));
        return;
    }
    // Taken before the flag changes, since BannerVisibilityChanged works by comparing the two
    // states. Showing a banner that is still loading changes the flag but not the state on screen,
    // which is false before and after.
    bool wasOnScreen = IsBannerOnScreen(adUnitId);
    it->second.visible = visible;
    BannerVisibilityChanged(adUnitId, wasOnScreen);
}

void AdSdk::ShowBanner(const std::string& adUnitId) {
    SetBannerVisible(adUnitId, true, "banner_show");
}

void AdSdk::HideBanner(const std::string& adUnitId) {
    SetBannerVisible(adUnitId, false, "banner_hide");
}

void AdSdk::BannerVisibilityChanged(const std::string& adUnitId, bool wasOnScreen) {
    bool onScreen = IsBannerOnScreen(adUnitId);
    // A repeated ShowBanner on a visible banner ends here, so it draws nothing and earns nothing.
    // Hiding and showing it again gets past this test and queues another revenue event.
    if (onScreen == wasOnScreen) {
        return;
    }
    if (!onScreen) {
        presenter_->HideBanner(adUnitId);
        return;
    }
    presenter_->ShowBanner({adUnitId, banners_[adUnitId].position});
    // Each time the banner comes on screen is one paid impression.
    AdInfo info = MakeInfo(AdFormat::Banner, adUnitId, {});
    Later([this, info] {
        TraceRevenue(info);
        bannerEvents.revenuePaid.Raise(info.adUnitId, info);
    });
}

bool AdSdk::IsBannerOnScreen(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it != banners_.end() && it->second.loaded && it->second.visible;
}

// ---------------------------------------------------------------------------------------------
// Presentation

void AdSdk::SetPresenter(std::unique_ptr<AdPresenter> presenter) {
    // presenter_ is called without a null test everywhere else, so it must hold an object at all
    // times.
    if (!presenter) {
        presenter = std::make_unique<HeadlessAdPresenter>();
    }
    // The old presenter takes its drawings down; the new one puts up what is on screen now.
    if (panel_) {
        presenter_->HidePanel();
    }
    // The presenters are called directly, not through BannerVisibilityChanged, so handing a banner
    // over queues no revenue.
    for (const auto& [adUnitId, banner] : banners_) {
        if (IsBannerOnScreen(adUnitId)) {
            presenter_->HideBanner(adUnitId);
        }
    }
    presenter_ = std::move(presenter);
    for (const auto& [adUnitId, banner] : banners_) {
        if (IsBannerOnScreen(adUnitId)) {
            presenter_->ShowBanner({adUnitId, banner.position});
        }
    }
    if (panel_) {
        presenter_->ShowPanel(*panel_);
    }
}

}  // namespace ads
