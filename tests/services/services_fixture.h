#pragma once
// Shared setup for the ad and analytics tests: a fresh headless engine that reads the app's
// shipped ad configuration, the test-ad SDK with quick settings and manual closing, and the
// trace events these services cause, captured by type.

#include "tests/support/trace_events.h"

#include "ads/ad_sdk.h"
#include "ads/app_ad_config.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/popup.h"
#include "framework/ui/ui_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace services_test {

// Frames of 1/8 s keep every time in these tests exact in binary floating point.
inline constexpr double kFrame = 0.125;

class ServicesFixture : public ::testing::Test {
  public:
    ServicesFixture() {
        static std::atomic<int> counter{0};
        saveDir_ =
            std::filesystem::temp_directory_path() /
            ("vantle_services_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(saveDir_);
        StartEngine(VANTLE_APP_DATA_DIR);
    }
    ~ServicesFixture() override {
        engine_.reset();
        engine::Trace::RemoveListener(listener_);
        std::error_code ignored;
        std::filesystem::remove_all(saveDir_, ignored);
    }

    void StartEngine(const std::string& dataPath) {
        engine_.reset();
        engine::AppEnvironment environment;
        environment.dataPath = dataPath;
        environment.persistentDataPath = saveDir_.string();
        engine_ = std::make_unique<engine::Engine>(environment);
        // Each engine has its own trace: listen to the new one.
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& event) {
            const std::string type = event["type"];
            if (type == "ad" || type == "toast" || type == "analytics" || type == "attribution" ||
                type == "log") {
                events.push_back(event);
            }
        });
        ads::AdSettings& s = sdk().settings();
        s.initDelay = 0.25;
        s.loadLatency = 0.25;
        s.rewardTime = 1.0;
        s.revenue = 0.015;
        s.autoClose = false;
        PlaceUiManager();
        events.clear();
    }

    // The game scene's screen manager with its toast, as the scene places it.
    static void PlaceUiManager() {
        engine::GameObject& toast = engine::GameObject::Create("Toast");
        toast.AddComponent<engine::RectTransform>();
        toast.AddComponent<engine::CanvasGroup>();
        toast.SetActive(false);
        engine::GameObject& panel = engine::GameObject::Create("Panel");
        auto& panelRect = panel.AddComponent<engine::RectTransform>();
        panel.transform().SetParent(&toast.transform());
        engine::GameObject& text = engine::GameObject::Create("Text");
        text.AddComponent<engine::RectTransform>();
        text.transform().SetParent(&panel.transform());
        auto& popup = toast.AddComponent<GameFramework::Popup>();
        popup.m_Root = &panelRect;
        popup.m_Content = &text.AddComponent<engine::Text>();
        auto& manager =
            engine::GameObject::Create("UIManager").AddComponent<GameFramework::UIManager>();
        manager.m_Popup = &popup;
    }

    ads::AdSdk& sdk() { return ads::AdSdk::Get(); }
    engine::Engine& engine() { return *engine_; }
    static ads::AppAdConfig AppConfig() {
        return ads::LoadAppAdConfig(std::string(VANTLE_APP_DATA_DIR) + "/config/ads.json").config();
    }

    void RunFor(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            engine_->Frame(kFrame);
        }
    }

    std::vector<engine::TraceFields> Events(const std::string& type) const {
        return test_support::EventsOfType(events, type);
    }
    // The ad events of one format with this `what`, in order.
    std::vector<engine::TraceFields> Ad(const std::string& format, const std::string& what) const {
        std::vector<engine::TraceFields> out;
        for (const auto& e : events) {
            if (e["type"] == "ad" && e.value("format", "") == format && e["what"] == what) {
                out.push_back(e);
            }
        }
        return out;
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const auto& e : Events("toast")) {
            out.push_back(e["text"]);
        }
        return out;
    }

    std::vector<engine::TraceFields> events;

  private:
    std::filesystem::path saveDir_;
    int listener_ = 0;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace services_test
