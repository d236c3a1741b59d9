#pragma once
// The real game scene, headless at 1080x1920 (or another screen size), over the built bundles and a
// fresh data folder: the game's screens as the player meets them. Clicks go through the event
// system at a target's centre, as the scenario `click` does. The test ads answer fast (0.1 s to
// start and to load, a rewarded ad earns and closes itself after 0.5 s).

#include "tests/support/temp_folder.h"
#include "tests/support/trace_events.h"

#include "ads/ad_sdk.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/trace.h"
#include "framework/fsm_manager.h"
#include "game/game_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace screens_test {

class ScreensGame : public ::testing::Test {
  protected:
    ScreensGame() : ScreensGame(1080, 1920) {}
    // The same game on a screen of another shape.
    ScreensGame(int screenWidth, int screenHeight);
    ~ScreensGame() override;

    void Run(double seconds);
    // Presses and releases at the centre of what the scenario `click` would name; fails the test
    // when it is missing or hidden.
    void Click(const std::string& target);
    // The press and the release in one frame, as a mouse or touchpad click can bring them.
    void QuickClick(const std::string& target);
    engine::GameObject* Find(const std::string& target) const;
    bool Visible(const std::string& target) const;
    // An object of the game scene by its path from a root ("Stage/Background").
    engine::GameObject* SceneObject(const std::string& path) const;

    // From the home screen (play pressed) or a level waiting for its line: status Attack.
    void StartAttack();
    // From Attack: the fail sequence has run and the fail screen is open.
    void FailLevel();
    // From Attack: the countdown ran out and the win screen is open.
    void WinLevel();

    template <class T>
    bool IsState() const {
        return GameFramework::FsmManager::Instance().IsState<T>();
    }
    MyGame::GameManager& Game() const { return MyGame::GameManager::Instance(); }
    static ads::AdSdk& Ads() { return ads::AdSdk::Get(); }

    // Events of the trace since the test began, of one type.
    std::vector<nlohmann::json> Events(const std::string& type) const;
    // "open UIWin", "show UIWin", ... in order.
    std::vector<std::string> ScreenChanges() const;
    // The analytics events sent, as "name {params}".
    std::vector<nlohmann::json> Analytics(const std::string& name) const;
    // The trace since the test began (or the last ClearTrace).
    const std::vector<nlohmann::json>& Trace() const { return m_Trace; }
    void ClearTrace() { m_Trace.clear(); }

  private:
    test_support::TempFolder m_Folder;
    engine::Engine m_Engine;
    std::vector<nlohmann::json> m_Trace;
    int m_TraceId = 0;
};

}  // namespace screens_test
