/*
 * Runs the SDK on simulated time and records its output in two places: trace events in the
 * fixture, drawing requests in a PresenterLog. StartEngine builds the engine, attaches the
 * listener, shortens the SDK's delays and installs the presenter; the constructor calls it once,
 * and a test may call it again to restart. StartSdk then initializes the SDK, and RunFor advances
 * time frame by frame, after which tests inspect the recordings.
 */
#pragma once
// Shared setup for the ad SDK tests: a fresh engine, the SDK with quick settings, the `ad` and
// `log` trace events captured, and a presenter that records what it was asked to draw.

#include "ads/ad_sdk.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace ads::testing {

struct PresenterLog {
    // Keeps the order across panels and banners, which the two lists of full copies below cannot
    // show.
    std::vector<std::string> calls;  // "show_panel:<format>:<unit>", "hide_panel", ...
    std::vector<AdPanel> panels;
    std::vector<BannerView> banners;
};

class RecordingPresenter final : public AdPresenter {
  public:
    // The SDK takes ownership of the presenter, so the log is shared: the fixture can still read
    // it without holding a pointer to the presenter.
    explicit RecordingPresenter(std::shared_ptr<PresenterLog> log) : log_(std::move(log)) {}
    void ShowPanel(const AdPanel& panel) override {
        log_->calls.push_back("show_panel:" + std::string(ToString(panel.format)) + ":" +
                              panel.adUnitId);
        log_->panels.push_back(panel);
    }
    void HidePanel() override { log_->calls.push_back("hide_panel"); }
    void ShowBanner(const BannerView& banner) override {
        log_->calls.push_back("show_banner:" + banner.adUnitId);
        log_->banners.push_back(banner);
    }
    void HideBanner(const std::string& adUnitId) override {
        log_->calls.push_back("hide_banner:" + adUnitId);
    }

  private:
    std::shared_ptr<PresenterLog> log_;
};

using TempDir = test_support::TempFolder;

inline const std::string kInterstitialUnit = "1111aaaa2222bbbb";
inline const std::string kRewardedUnit = "3333cccc4444dddd";
inline const std::string kBannerUnit = "5555eeee6666ffff";
inline const std::string kSdkKey = "secret-sdk-key-for-tests-0123456789";

// Frames of 1/8 s keep every time in these tests exact in binary floating point.
inline constexpr double kFrame = 0.125;

class AdSdkFixture : public ::testing::Test {
  public:
    AdSdkFixture() { StartEngine(true); }
    ~AdSdkFixture() override { engine::Trace::RemoveListener(listener_); }

    void StartEngine(bool headless) {
        // Destroys the old engine first; assigning the new one directly would construct it while
        // the old one was still alive.
        engine_.reset();
        engine::AppEnvironment environment;
        environment.headless = headless;
        engine_ = std::make_unique<engine::Engine>(environment);
        // Each engine has its own trace: listen to the new one.
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& event) {
            if (event["type"] == "ad") {
                adEvents.push_back(event);
            } else if (event["type"] == "log") {
                logEvents.push_back(event);
            }
        });
        AdSettings& s = sdk().settings();
        s.initDelay = 0.25;
        s.loadLatency = 0.25;
        s.rewardTime = 1.0;
        s.revenue = 0.015;
        // A fresh log per start, so drawing calls made before a restart do not show up in it.
        presenter = std::make_shared<PresenterLog>();
        sdk().SetPresenter(std::make_unique<RecordingPresenter>(presenter));
        // Drops ad events from setup and from an earlier engine. `logEvents` is not cleared, so
        // its messages carry over a restart.
        adEvents.clear();
    }

    AdSdk& sdk() { return AdSdk::Get(); }
    engine::Engine& engine() { return *engine_; }

    void RunFor(double seconds) {
        // Rounds up to whole frames: 0.25 s runs 2 frames, 0.3 s runs 3, and 0 runs none.
        for (double t = 0.0; t < seconds; t += kFrame) {
            engine_->Frame(kFrame);
        }
    }
    void StartSdk() {
        sdk().SetSdkKey(kSdkKey);
        sdk().Initialize();
        RunFor(sdk().settings().initDelay);
        // A failed ASSERT leaves just this helper; the calling test carries on unless it checks
        // for the failure.
        ASSERT_TRUE(sdk().IsInitialized());
    }

    // The `what` of every captured ad event of one format, in order.
    std::vector<std::string> Whats(AdFormat format) const {
        std::vector<std::string> out;
        for (const auto& e : adEvents) {
            // Events without a format are skipped; the lookup on a const event needs the key to be
            // present.
            if (e.contains("format") && e["format"] == ToString(format)) {
                out.push_back(e["what"].get<std::string>());
            }
        }
        return out;
    }
    // Searches from the newest event back and gives null if none matches. The pointer goes into
    // `adEvents`, so it is good only until another ad event is recorded or the list is cleared.
    const engine::TraceFields* LastAd(const std::string& what) const {
        for (auto it = adEvents.rbegin(); it != adEvents.rend(); ++it) {
            if ((*it)["what"] == what) {
                return &*it;
            }
        }
        return nullptr;
    }

    std::vector<engine::TraceFields> adEvents;
    std::vector<engine::TraceFields> logEvents;
    std::shared_ptr<PresenterLog> presenter;

  private:
    int listener_ = 0;
    // Declared last and so destroyed first, while the recorded events and the presenter log still
    // exist.
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace ads::testing
