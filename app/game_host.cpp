#include "app/game_host.h"

#include "ads/ad_sdk.h"
#include "ads/ad_settings.h"
#include "ads_view/drawn_ad_presenter.h"
#include "app/builtin_commands.h"
#include "app/data_folder.h"
#include "app/frame_pacer.h"
#include "app/scenario_script.h"
#include "content/platform_content.h"
#include "engine/assets/scene_files.h"
#include "engine/backend/sdl_window.h"
#include "engine/backend/url_opener.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/render/render_system.h"
#include "framework/framework_types.h"
#include "framework/ui/ui_scenario_commands.h"
#include "game/game_types.h"
#include "game/line_scenario_commands.h"
#include "screens/screens_types.h"
#include "services/services_types.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

namespace vantle {
namespace {

constexpr const char* kStartScene = "Loading";

std::string AppDataDir() {
    if (const char* dir = std::getenv("VANTLE_DATA"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return VANTLE_DEFAULT_APP_DATA;
}

// The test-ad SDK's behaviour: the shipped settings file, then the command line's overrides.
bool ConfigureAdSdk(const Options& options) {
    auto path = std::filesystem::path(engine::Application::dataPath()) / "config" / "ad_sdk.json";
    ads::AdSettings settings;
    std::error_code ec;
    // A folder that cannot be searched is reported by the load, which then keeps the defaults.
    if (std::filesystem::exists(path, ec) || ec) {
        settings = ads::LoadAdSettings(path.string());
    }
    try {
        ads::ApplyAdSettings(settings, options.adSettings);
    } catch (const ads::AdSettingsError& e) {
        fmt::print(stderr, "error: --ad: {}\n", e.what());
        return false;
    }
    ads::AdSdk::Get().settings() = settings;
    return true;
}

std::string StreamingAssetsDir() {
    if (const char* dir = std::getenv("VANTLE_STREAMING_ASSETS"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return VANTLE_DEFAULT_STREAMING_ASSETS;
}

// The types content files may name, then every scene file of the app's data folder. A scene file
// that later fails to load is noted in `sceneFailure`: the game cannot go on without it.
void RegisterContent(std::shared_ptr<std::string> sceneFailure) {
    engine::RegisterPlatformContent();
    GameFramework::RegisterFrameworkTypes();
    MyGame::RegisterServicesTypes();
    MyGame::RegisterGameTypes();
    MyGame::RegisterScreensTypes();
    auto scenes = engine::RegisterSceneFiles(engine::Application::dataPath(),
                                             [sceneFailure](const std::string& error) {
                                                 if (sceneFailure->empty()) {
                                                     *sceneFailure = error;
                                                 }
                                             });
    if (std::find(scenes.begin(), scenes.end(), kStartScene) == scenes.end()) {
        throw std::runtime_error(fmt::format("the data folder '{}' has no {} scene",
                                             engine::Application::dataPath(), kStartScene));
    }
}

double FrameTime() {
    int fps = engine::Application::targetFrameRate();
    return 1.0 / (fps > 0 ? fps : 60);
}

class Loop {
  public:
    Loop(const Options& options, std::optional<ScenarioScript> script,
         std::shared_ptr<const std::string> sceneFailure)
        : options_(options), script_(std::move(script)), sceneFailure_(std::move(sceneFailure)) {}

    // One step of the scenario before a frame; false when the run should end.
    bool BeforeFrame() {
        if (!sceneFailure_->empty()) {
            return false;
        }
        if (options_.frames && frames_ >= *options_.frames) {
            return false;
        }
        if (script_ && !script_->Advance()) {
            return false;
        }
        return true;
    }
    void AfterFrame() { ++frames_; }
    std::int64_t frames() const { return frames_; }
    bool hasEnd() const { return script_.has_value() || options_.frames.has_value(); }
    bool sceneFailed() const { return !sceneFailure_->empty(); }

  private:
    const Options& options_;
    std::optional<ScenarioScript> script_;
    std::shared_ptr<const std::string> sceneFailure_;
    std::int64_t frames_ = 0;
};

int RunHeadless(engine::Engine& engine, Loop& loop) {
    if (!loop.hasEnd()) {
        engine::Log::Info("Headless run without --script or --frames: running until killed.");
    }
    while (loop.BeforeFrame()) {
        engine.Frame(FrameTime());
        loop.AfterFrame();
    }
    return 0;
}

int RunWindowed(engine::Engine& engine, engine::SdlWindow& window, Loop& loop) {
    using Clock = FramePacer::Clock;
    auto& renderer = engine.Service<engine::RenderSystem>();
    int fps = engine::Application::targetFrameRate();
    FramePacer pacer(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                         1.0 / (fps > 0 ? fps : window.refreshRate()))),
                     renderer.presentsWithVsync());
    auto last = Clock::now();
    while (window.PumpEvents(engine)) {
        if (window.paused()) {
            // As on a phone in the background: no frames, no game time; only redraw what the
            // desktop uncovers.
            if (window.TakeRepaintRequest()) {
                renderer.Repaint();
            }
            window.WaitForEvents(100);
            pacer.Restart();
            last = Clock::now();
            continue;
        }
        if (!loop.BeforeFrame()) {
            break;
        }
        auto now = Clock::now();
        engine.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        loop.AfterFrame();
        std::this_thread::sleep_until(pacer.NextStart(Clock::now()));
    }
    return 0;
}

}  // namespace

int RunGame(const Options& options) {
    RegisterBuiltinCommands();
    ads::RegisterAdScenarioCommands();
    GameFramework::RegisterUIScenarioCommands();
    MyGame::RegisterLineScenarioCommands();
    std::optional<ScenarioScript> script;
    if (!options.script.empty()) {
        try {
            script = ScenarioScript::Load(options.script);
        } catch (const engine::ScenarioError& e) {
            fmt::print(stderr, "error: {}\n", e.what());
            return 2;
        }
    }
    if (!options.trace.empty()) {
        std::string error;
        if (!engine::Trace::Open(options.trace, &error)) {
            fmt::print(stderr, "error: --trace: {}\n", error);
            return 2;
        }
    }

    engine::AppEnvironment env;
    env.headless = options.headless;
    env.screenWidth = options.screenWidth;
    env.screenHeight = options.screenHeight;
    if (options.dataDir.empty()) {
        auto folder = UserDataFolder();
        if (!folder) {
            fmt::print(stderr,
                       "error: neither XDG_DATA_HOME nor HOME says where to keep the saves; "
                       "choose a folder with --data-dir\n");
            return 1;
        }
        env.persistentDataPath = *folder;
    } else {
        env.persistentDataPath = options.dataDir;
    }
    env.streamingAssetsPath = StreamingAssetsDir();
    env.dataPath = AppDataDir();
    std::error_code ec;
    std::filesystem::create_directories(env.persistentDataPath, ec);
    if (ec) {
        fmt::print(stderr, "error: cannot create the data folder '{}': {}\n",
                   env.persistentDataPath, ec.message());
        return 1;
    }

    std::unique_ptr<engine::SdlWindow> window;
    if (!options.headless) {
        std::string error;
        window =
            engine::SdlWindow::Open("Vantle", options.screenWidth, options.screenHeight, error);
        if (!window) {
            fmt::print(stderr, "error: {} (use --headless to run without a window)\n", error);
            return 1;
        }
        window->FitToDisplay();
        env.refreshRate = window->refreshRate();
        env.openUrl = [](const std::string& url) { engine::OpenUrlInDesktopBrowser(url); };
    }

    int code = 0;
    {
        engine::Engine engine(env);
        std::uint32_t seed = options.seed.value_or(
            options.headless ? 0u : static_cast<std::uint32_t>(SDL_GetTicks64() ^ 0x5eedu));
        engine::Random::InitState(seed);
        if (!ConfigureAdSdk(options)) {
            return 2;
        }
        // The renderer draws to the window, or headless only when a screenshot is asked for.
        auto& renderer = engine.Service<engine::RenderSystem>();
        if (window) {
            renderer.AttachWindow(window->native());
        }
        // Test ads are drawn in both kinds of run, so headless screenshots and scripts see them.
        ads::AdSdk::Get().SetPresenter(std::make_unique<ads::DrawnAdPresenter>());
        auto sceneFailure = std::make_shared<std::string>();
        try {
            RegisterContent(sceneFailure);
        } catch (const std::exception& e) {
            fmt::print(stderr, "error: {}\n", e.what());
            return 1;
        }
        engine::SceneManager::LoadScene(kStartScene);

        Loop loop(options, std::move(script), sceneFailure);
        try {
            code = window ? RunWindowed(engine, *window, loop) : RunHeadless(engine, loop);
        } catch (const engine::ScenarioError& e) {
            engine::Log::Error(e.what());
            code = 2;
        }
        if (loop.sceneFailed()) {
            fmt::print(stderr, "error: could not start: {}\n", *sceneFailure);
            code = 1;
        }
        engine::Trace::Emit("run", {{"what", "end"}, {"frames", loop.frames()}, {"exit", code}});
    }
    window.reset();
    std::string traceError;
    if (!engine::Trace::Close(&traceError)) {
        fmt::print(stderr, "error: {}\n", traceError);
        code = code == 0 ? 2 : code;
    }
    return code;
}

}  // namespace vantle
