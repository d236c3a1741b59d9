/*
 * Boots the real game headless for one test, steps it frame by frame and records what it does. The
 * constructor loads the scene and runs to the home screen; after that, time moves only through Run
 * or a helper that runs frames itself. The click helpers look an element up, queue pointer events
 * at its centre and step the engine. A trace listener appends events to m_Trace, which the query
 * methods read, so they cover just what came after the last ClearTrace.
 */
#include "screens_fixture.h"

#include "tests/support/built_game.h"
#include "tests/support/trace_events.h"

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "framework/ui/click_target.h"
#include "game/main_state.h"

namespace screens_test {

namespace {

constexpr double kFrame = 1.0 / 60.0;

engine::AppEnvironment Environment(const std::filesystem::path& folder, int width, int height) {
    engine::AppEnvironment env = test_support::BuiltGameEnvironment(folder);
    env.screenWidth = width;
    env.screenHeight = height;
    return env;
}

}  // namespace

ScreensGame::ScreensGame(int screenWidth, int screenHeight)
    : m_Engine(Environment(m_Folder.path(), screenWidth, screenHeight)) {
    test_support::ResetSavedHolders();
    ads::AdSettings settings;
    settings.initDelay = 0.1;
    settings.loadLatency = 0.1;
    settings.rewardTime = 0.5;
    // Set before the scene loads, so the short times hold from the start: 0.1 s to start and 0.1 s
    // to load both end within the 0.5 s run below.
    Ads().settings() = settings;
    m_TraceId =
        engine::Trace::AddListener([this](const engine::TraceFields& e) { m_Trace.push_back(e); });
    test_support::LoadBuiltGameScene();
    Run(0.5);  // the home screen is up and the test ads are loaded
    EXPECT_TRUE(IsState<MyGame::MainState>());
    ClearTrace();
}

ScreensGame::~ScreensGame() {
    // m_Trace is declared after m_Engine and so destroyed before it; a listener still registered
    // then could append to a dead vector while the engine shuts down.
    engine::Trace::RemoveListener(m_TraceId);
    test_support::ResetSavedHolders();
}

void ScreensGame::Run(double seconds) {
    // The 1e-9 absorbs rounding in the summed t: Run(0.5) is 30 frames, and a sum landing just
    // under 0.5 would otherwise add a 31st.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
        m_Engine.Frame(kFrame);
    }
}

engine::GameObject* ScreensGame::Find(const std::string& target) const {
    return GameFramework::FindClickTarget(target);
}

bool ScreensGame::Visible(const std::string& target) const {
    engine::GameObject* go = Find(target);
    return go != nullptr && GameFramework::VisibleScreenCentre(*go).has_value();
}

engine::GameObject* ScreensGame::SceneObject(const std::string& path) const {
    std::size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (engine::GameObject* root : engine::Engine::Current().activeScene().GetRootGameObjects()) {
        if (root->name() != rootName) {
            continue;
        }
        engine::Transform* at = &root->transform();
        while (at != nullptr && slash != std::string::npos) {
            std::size_t next = path.find('/', slash + 1);
            // For "Stage/Background" slash is 5 and next is npos; substr cuts the huge count at
            // the string's end, giving "Background", and slash = npos then ends the loop.
            const std::string part = path.substr(slash + 1, next - slash - 1);
            engine::Transform* found = nullptr;
            for (engine::Transform* child : at->children()) {
                if (child->gameObject().name() == part) {
                    found = child;
                    break;
                }
            }
            at = found;
            slash = next;
        }
        return at != nullptr ? &at->gameObject() : nullptr;
    }
    return nullptr;
}

void ScreensGame::Click(const std::string& target) {
    engine::GameObject* go = Find(target);
    // A failed ASSERT returns from this helper only; the calling test is marked failed but carries
    // on with its next line.
    ASSERT_NE(go, nullptr) << "no element " << target;
    auto at = GameFramework::VisibleScreenCentre(*go);
    ASSERT_TRUE(at.has_value()) << target << " is not visible";
    engine::Input::QueueEvent({engine::PointerEvent::Kind::Down, *at});
    m_Engine.Frame(kFrame);
    engine::Input::QueueEvent({engine::PointerEvent::Kind::Up, *at});
    m_Engine.Frame(kFrame);
}

void ScreensGame::QuickClick(const std::string& target) {
    engine::GameObject* go = Find(target);
    ASSERT_NE(go, nullptr) << "no element " << target;
    auto at = GameFramework::VisibleScreenCentre(*go);
    ASSERT_TRUE(at.has_value()) << target << " is not visible";
    engine::Input::QueueEvent({engine::PointerEvent::Kind::Down, *at});
    engine::Input::QueueEvent({engine::PointerEvent::Kind::Up, *at});
    m_Engine.Frame(kFrame);
}

void ScreensGame::StartAttack() {
    if (IsState<MyGame::MainState>()) {
        Click("LevelEntrance");
        Run(0.1);
    }
    if (!Game().HasTarget()) {
        // A layout without its character yet: a stand-in target, as the character would be.
        engine::GameObject& role = engine::GameObject::Create("Role");
        role.transform().SetParent(&Game().LevelObject()->transform(), false);
        Game().AddTarget(role);
    }
    // The line's end starts the attack (the line drawer's part): here set directly.
    Game().SetGameStatus(MyGame::GameStatus::Attack);
    Run(0.1);
}

void ScreensGame::FailLevel() {
    Game().GameFail();
    Run(1.2);
}

void ScreensGame::WinLevel() {
    // GameTime() is a whole number, so the spare second covers a fraction it can't show: at 30
    // this passes 31.
    Game().UpdateGameTime(static_cast<float>(Game().GameTime()) + 1.0f);
    Run(1.2);
}

std::vector<nlohmann::json> ScreensGame::Events(const std::string& type) const {
    return test_support::EventsOfType(m_Trace, type);
}

std::vector<std::string> ScreensGame::ScreenChanges() const {
    return test_support::ScreenChanges(m_Trace);
}

std::vector<nlohmann::json> ScreensGame::Analytics(const std::string& name) const {
    return test_support::AnalyticsParams(m_Trace, name);
}

}  // namespace screens_test
