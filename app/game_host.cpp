#include "app/game_host.h"

#include "ads/ad_sdk.h"
#include "ads/ad_settings.h"
#include "ads_view/drawn_ad_presenter.h"
#include "app/builtin_commands.h"
#include "app/data_folder.h"
#include "app/frame_pacer.h"
#include "app/scenario_script.h"
#include "engine/assets/scene_files.h"
#include "engine/backend/sdl_window.h"
#include "engine/backend/url_opener.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/render/render_system.h"
#include "engine/store/folder_lock.h"
#include "framework/ui/ui_scenario_commands.h"
#include "game/line_scenario_commands.h"
#include "screens/install_check.h"
#include "screens/screens_types.h"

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

// Exit codes (see RunGame); bad input is a bad --ad value, a bad script, a failed scenario step
// or a trace not written whole.
constexpr int kFinished = 0;
constexpr int kCouldNotStart = 1;
constexpr int kBadInput = 2;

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

// The types content files may name, then every scene file of the app's data folder, then the
// install check. A scene file that later fails to load is noted in `sceneFailure`: the game
// cannot go on without it.
void RegisterContent(std::shared_ptr<std::string> sceneFailure) {
    MyGame::RegisterAllContentTypes();
    auto scenes = engine::RegisterSceneFiles(engine::Application::dataPath(),
                                             [sceneFailure](const std::string& error) {
                                                 if (sceneFailure->empty()) {
                                                     *sceneFailure = error;
                                                 }
                                             });
    if (std::find(scenes.begin(), scenes.end(), kStartScene) == scenes.end()) {
        throw std::runtime_error(
            fmt::format("the scene file '{}' is missing",
                        (std::filesystem::path(engine::Application::dataPath()) / "Scenes" /
                         (std::string(kStartScene) + ".scene"))
                            .string()));
    }
    // A broken install stops here, before anything has run or been saved.
    if (auto fault = MyGame::FindInstallFault()) {
        throw std::runtime_error(*fault);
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
    return kFinished;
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
    return kFinished;
}

// The commands a scenario script may use, from every layer that brings its own.
void RegisterScenarioCommands(engine::ScenarioCommands& commands) {
    RegisterBuiltinCommands(commands);
    ads::RegisterAdScenarioCommands(commands);
    GameFramework::RegisterUIScenarioCommands(commands);
    MyGame::RegisterLineScenarioCommands(commands);
}

// Reads the script when asked for, before anything starts; false after saying what failed.
bool ReadScript(const Options& options, std::optional<ScenarioScript>& script) {
    if (options.script.empty()) {
        return true;
    }
    engine::ScenarioCommands commands;
    RegisterScenarioCommands(commands);
    try {
        script = ScenarioScript::Load(options.script, commands);
    } catch (const engine::ScenarioError& e) {
        fmt::print(stderr, "error: {}\n", e.what());
        return false;
    }
    return true;
}

// Opens the running engine's trace when asked for; false after saying what failed.
bool OpenTrace(const Options& options) {
    std::string error;
    if (!options.trace.empty() && !engine::Trace::Open(options.trace, &error)) {
        fmt::print(stderr, "error: --trace: {}\n", error);
        return false;
    }
    return true;
}

// Where the saves are kept: --data-dir, else the user's data folder; nullopt after saying why.
std::optional<std::string> SavesFolder(const Options& options) {
    if (!options.dataDir.empty()) {
        return options.dataDir;
    }
    auto folder = UserDataFolder();
    if (!folder) {
        fmt::print(stderr,
                   "error: neither XDG_DATA_HOME nor HOME says where to keep the saves; "
                   "choose a folder with --data-dir\n");
    }
    return folder;
}

// The engine's view of the device and its folders, the saves' folder created; nullopt after
// saying why.
std::optional<engine::AppEnvironment> MakeEnvironment(const Options& options) {
    engine::AppEnvironment env;
    env.headless = options.headless;
    env.screenWidth = options.screenWidth;
    env.screenHeight = options.screenHeight;
    auto saves = SavesFolder(options);
    if (!saves) {
        return std::nullopt;
    }
    env.persistentDataPath = *saves;
    env.streamingAssetsPath = StreamingAssetsDir();
    env.dataPath = AppDataDir();
    std::error_code ec;
    std::filesystem::create_directories(env.persistentDataPath, ec);
    if (ec) {
        fmt::print(stderr, "error: cannot create the data folder '{}': {}\n",
                   env.persistentDataPath, ec.message());
        return std::nullopt;
    }
    return env;
}

// One game per save folder: false, after saying so, when another game holds `folder`. A folder
// where no lock can be taken (read-only) does not stop the game, whose store then says what it
// can keep.
bool LockSavesFolder(const std::string& folder, std::optional<engine::FolderLock>& lock) {
    std::string error;
    switch (engine::FolderLock::TryAcquire(folder, lock, error)) {
        case engine::FolderLock::Outcome::Held:
            return true;
        case engine::FolderLock::Outcome::HeldElsewhere:
            fmt::print(stderr,
                       "error: another game is already running on the save folder '{}'; close it "
                       "first, or choose another folder with --data-dir\n",
                       folder);
            return false;
        case engine::FolderLock::Outcome::Unavailable:
            fmt::print(stderr, "warning: the save folder cannot be locked ({})\n", error);
            return true;
    }
    return true;
}

// Opens the game's window and tells `env` what it offers; nullptr after saying why.
std::unique_ptr<engine::SdlWindow> OpenWindow(const Options& options, engine::AppEnvironment& env) {
    std::string error;
    auto window =
        engine::SdlWindow::Open("Vantle", options.screenWidth, options.screenHeight, error);
    if (!window) {
        fmt::print(stderr, "error: {} (use --headless to run without a window)\n", error);
        return nullptr;
    }
    window->FitToDisplay();
    env.refreshRate = window->refreshRate();
    env.openUrl = [](const std::string& url) { engine::OpenUrlInDesktopBrowser(url); };
    return window;
}

// What a new engine needs before its first scene: the seed, the test ads, the renderer's target
// and the content. An exit code when the run cannot start.
std::optional<int> PrepareEngine(engine::Engine& engine, const Options& options,
                                 engine::SdlWindow* window,
                                 std::shared_ptr<std::string> sceneFailure) {
    std::uint32_t seed = options.seed.value_or(
        options.headless ? 0u : static_cast<std::uint32_t>(SDL_GetTicks64() ^ 0x5eedu));
    engine::Random::InitState(seed);
    if (!ConfigureAdSdk(options)) {
        return kBadInput;
    }
    // The renderer draws to the window, or headless only when a screenshot is asked for.
    auto& renderer = engine.Service<engine::RenderSystem>();
    if (window != nullptr) {
        renderer.AttachWindow(window->native());
    }
    // Test ads are drawn in both kinds of run, so headless screenshots and scripts see them.
    ads::AdSdk::Get().SetPresenter(std::make_unique<ads::DrawnAdPresenter>());
    try {
        RegisterContent(std::move(sceneFailure));
    } catch (const std::exception& e) {
        fmt::print(stderr, "error: could not start: {}\n", e.what());
        return kCouldNotStart;
    }
    return std::nullopt;
}

// Runs frames until the script, --frames or the window ends the run; the run's exit code.
int RunFrames(engine::Engine& engine, engine::SdlWindow* window, Loop& loop,
              const std::string& sceneFailure) {
    int code = kFinished;
    try {
        code = window != nullptr ? RunWindowed(engine, *window, loop) : RunHeadless(engine, loop);
    } catch (const engine::ScenarioError& e) {
        engine::Log::Error(e.what());
        code = kBadInput;
    }
    if (loop.sceneFailed()) {
        fmt::print(stderr, "error: could not start: {}\n", sceneFailure);
        code = kCouldNotStart;
    }
    engine::Trace::Emit("run", {{"what", "end"}, {"frames", loop.frames()}, {"exit", code}});
    return code;
}

// The engine's run from its first scene to the end of the frames.
int RunScenes(engine::Engine& engine, const Options& options, engine::SdlWindow* window,
              std::optional<ScenarioScript> script) {
    auto sceneFailure = std::make_shared<std::string>();
    if (auto failed = PrepareEngine(engine, options, window, sceneFailure)) {
        return *failed;
    }
    engine::SceneManager::LoadScene(kStartScene);
    Loop loop(options, std::move(script), sceneFailure);
    return RunFrames(engine, window, loop, *sceneFailure);
}

// A trace that could not be written whole fails a run that would otherwise have finished.
int CloseTrace(int code) {
    std::string error;
    if (!engine::Trace::Close(&error)) {
        fmt::print(stderr, "error: {}\n", error);
        return code == kFinished ? kBadInput : code;
    }
    return code;
}

// One engine for the whole run. The trace is the engine's own: opened as it starts and closed
// while it still runs, to hear whether it was written whole.
int RunEngine(const Options& options, const engine::AppEnvironment& env, engine::SdlWindow* window,
              std::optional<ScenarioScript> script) {
    engine::Engine engine(env);
    if (!OpenTrace(options)) {
        return kBadInput;
    }
    return CloseTrace(RunScenes(engine, options, window, std::move(script)));
}

}  // namespace

int RunGame(const Options& options) {
    std::optional<ScenarioScript> script;
    if (!ReadScript(options, script)) {
        return kBadInput;
    }
    auto env = MakeEnvironment(options);
    if (!env) {
        return kCouldNotStart;
    }
    std::optional<engine::FolderLock> folderLock;  // held until the run ends
    if (!LockSavesFolder(env->persistentDataPath, folderLock)) {
        return kCouldNotStart;
    }
    std::unique_ptr<engine::SdlWindow> window;
    if (!options.headless) {
        window = OpenWindow(options, *env);
        if (!window) {
            return kCouldNotStart;
        }
    }
    return RunEngine(options, *env, window.get(), std::move(script));
}

}  // namespace vantle
