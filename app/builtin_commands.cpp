/*
 * Turns words of a scenario script into steps that a run calls between frames. Each factory checks
 * its arguments when the command is made and throws ScenarioError if they are wrong; the closure
 * it returns does the work later. The closure's StepResult drives the run: RunFrame asks for a
 * frame and another call, RunLastFrame for one final frame, and Done ends the step without a
 * frame. The pointer commands share one last position, so a release depends on the press or move
 * that ran before it. RunGame loads the script before it builds the engine, so anything that needs
 * the engine, camera or screen belongs in the closure, not the factory.
 */
#include "app/builtin_commands.h"

#include "app/memory_use.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/scenario.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>

namespace vantle {
namespace {

using engine::ScenarioError;
using engine::StepResult;
using Args = std::vector<std::string>;

// The ranges of the numeric arguments. A wait of an hour of game time, a million frames, or a
// point a thousand units from the centre (the view is 10 units high) is far beyond any test.
constexpr double kMaxWaitSeconds = 3600;
constexpr double kMaxFrames = 1'000'000;
constexpr double kMaxWorldCoordinate = 1000;

// The whole text must be the number: "1.5x" parses as 1.5 but stops before the x, so the end check
// refuses it. Empty text fails too.
double Number(const std::string& text, const char* what, double low, double high) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan", for which both comparisons are false; the negated range test
    // refuses it, where "value < low || value > high" would let it through.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high)) {
        throw ScenarioError(fmt::format("{} must be a number from {} to {}, got {}", what, low,
                                        high, engine::ShortExcerpt(text)));
    }
    return value;
}

void ExpectArgs(const Args& args, std::size_t count, const char* usage) {
    if (args.size() != count) {
        throw ScenarioError(fmt::format("expected {}", usage));
    }
}

engine::Vec2 WorldPoint(const std::string& x, const std::string& y) {
    return {static_cast<float>(Number(x, "X", -kMaxWorldCoordinate, kMaxWorldCoordinate)),
            static_cast<float>(Number(y, "Y", -kMaxWorldCoordinate, kMaxWorldCoordinate))};
}

// World units to screen pixels through the main camera (or the default view when there is none).
engine::Vec2 ToScreen(engine::Vec2 world) {
    // The camera is looked up at each call, because a scene load between two steps may change it.
    if (engine::Camera* cam = engine::Camera::main()) {
        return cam->WorldToScreenPoint(engine::Vec3(world)).xy();
    }
    auto w = static_cast<float>(engine::Screen::width());
    auto h = static_cast<float>(engine::Screen::height());
    // The default view is 10 units high and as wide as the screen's shape makes it. At 540x960
    // that is 5.625 units, so the world point (0, 0) lands on pixel (270, 480) and (0, 5) on (270,
    // 960).
    const float halfHeight = 5.0f;
    return {(world.x / (halfHeight * 2.0f * w / h) + 0.5f) * w,
            (world.y / (halfHeight * 2.0f) + 0.5f) * h};
}

// Kept in screen pixels, not world units, so a release lifts at the same pixel even if the camera
// has moved since.
engine::Vec2 g_lastPointer;

void SendPointer(engine::PointerEvent::Kind kind, engine::Vec2 world) {
    g_lastPointer = ToScreen(world);
    engine::Input::QueueEvent({kind, g_lastPointer});
}

engine::ScenarioCommands::Step Wait(const Args& args) {
    ExpectArgs(args, 1, "wait SECONDS");
    double seconds = Number(args[0], "SECONDS", 0, kMaxWaitSeconds);
    // Negative means not started. The state sits behind a shared_ptr so that copies of the closure
    // count together.
    auto elapsed = std::make_shared<double>(-1.0);
    return [seconds, elapsed]() {
        // The first call adds nothing, as the delta time then belongs to a frame that ran before
        // this command.
        if (*elapsed < 0) {
            *elapsed = 0;
        } else {
            // Count game time; while the game clock is stopped (time scale 0, or an ad covering
            // the game) count real time, so a held game cannot hang a script.
            const bool held = engine::Time::timeScale() <= 0 || engine::Engine::Current().covered();
            double dt = held ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
            *elapsed += dt;
        }
        // The tolerance lets a sum of frame times that rounds just under the target still count.
        // With frames of 1/60 s, "wait 0.05" asks for three frames and is done on the fourth call;
        // "wait 0" is done at once, with no frame.
        return *elapsed + engine::kClockTolerance >= seconds ? StepResult::Done
                                                             : StepResult::RunFrame;
    };
}

// Frames go on, at most one each 1/60 s, until SECONDS of real time have passed: for tests that
// meet something outside the game on the wall clock, such as a lock another process holds.
engine::ScenarioCommands::Step WaitReal(const Args& args) {
    using Clock = std::chrono::steady_clock;
    static constexpr auto kFrame = std::chrono::microseconds(16'667);
    ExpectArgs(args, 1, "wait-real SECONDS");
    const auto seconds =
        std::chrono::duration<double>(Number(args[0], "SECONDS", 0, kMaxWaitSeconds));
    struct Progress {
        std::optional<Clock::time_point> start;
        Clock::time_point lastFrame;
    };
    auto progress = std::make_shared<Progress>();
    return [seconds, progress]() {
        // The clock starts when the step first runs, not when the script is read.
        if (!progress->start) {
            progress->start = progress->lastFrame = Clock::now();
        } else {
            // Returns at once if the frame itself took longer than 1/60 s. Since lastFrame is then
            // set to now, a slow frame is not followed by a burst of quick ones.
            std::this_thread::sleep_until(progress->lastFrame + kFrame);
            progress->lastFrame = Clock::now();
        }
        return progress->lastFrame - *progress->start >= seconds ? StepResult::Done
                                                                 : StepResult::RunFrame;
    };
}

engine::ScenarioCommands::Step Frames(const Args& args) {
    ExpectArgs(args, 1, "frames N");
    double n = Number(args[0], "N", 0, kMaxFrames);
    // Number also takes fractions and exponents: "2.5" is refused here, while "1e3" passes as
    // 1000.
    if (n != std::floor(n))
        throw ScenarioError(fmt::format("N must be a whole number from 0 to {}, got {}", kMaxFrames,
                                        engine::ShortExcerpt(args[0])));
    auto left = std::make_shared<std::int64_t>(static_cast<std::int64_t>(n));
    return [left]() {
        if (*left <= 0)
            return StepResult::Done;
        // The last frame is told apart so that exactly N run: "frames 2" gives RunFrame, then
        // RunLastFrame. "frames 0" is done above without any.
        return --*left == 0 ? StepResult::RunLastFrame : StepResult::RunFrame;
    };
}

engine::ScenarioCommands::Step Pointer(engine::PointerEvent::Kind kind, const Args& args) {
    if (kind == engine::PointerEvent::Kind::Up) {
        ExpectArgs(args, 0, "release (no arguments)");
        return [] {
            engine::Input::QueueEvent({engine::PointerEvent::Kind::Up, g_lastPointer});
            return StepResult::RunLastFrame;
        };
    }
    ExpectArgs(args, 2, kind == engine::PointerEvent::Kind::Down ? "press X Y" : "move X Y");
    engine::Vec2 p = WorldPoint(args[0], args[1]);
    // Keeps the world point and converts it only when the step runs, through the camera of that
    // moment.
    return [kind, p] {
        SendPointer(kind, p);
        return StepResult::RunLastFrame;
    };
}

engine::ScenarioCommands::Step Draw(const Args& args) {
    if (args.empty())
        throw ScenarioError("expected draw X1,Y1 X2,Y2 ...");
    std::vector<engine::Vec2> points;
    for (const std::string& pair : args) {
        auto comma = pair.find(',');
        if (comma == std::string::npos) {
            throw ScenarioError(
                fmt::format("a point is X,Y without spaces, got {}", engine::ShortExcerpt(pair)));
        }
        // Only the first comma splits, so "1,2,3" leaves "2,3" as Y and Number refuses it, as it
        // does the empty Y of "1,".
        points.push_back(WorldPoint(pair.substr(0, comma), pair.substr(comma + 1)));
    }
    auto next = std::make_shared<std::size_t>(0);
    return [points, next] {
        // Each call sends one event and asks for a frame, so the game sees the points one at a
        // time. Two points take three frames: down, move, up. A single point is a press and a
        // release.
        std::size_t i = (*next)++;
        if (i < points.size()) {
            SendPointer(
                i == 0 ? engine::PointerEvent::Kind::Down : engine::PointerEvent::Kind::Move,
                points[i]);
            return StepResult::RunFrame;
        }
        engine::Input::QueueEvent({engine::PointerEvent::Kind::Up, g_lastPointer});
        return StepResult::RunLastFrame;
    };
}

engine::ScenarioCommands::Step Focus(const Args& args) {
    ExpectArgs(args, 1, "focus on|off");
    if (args[0] != "on" && args[0] != "off")
        throw ScenarioError("expected focus on|off");
    bool on = args[0] == "on";
    // Takes no frame itself; the next command runs with the focus already changed.
    return [on] {
        engine::Engine::Current().SetFocus(on);
        return StepResult::Done;
    };
}

engine::ScenarioCommands::Step Screenshot(const Args& args) {
    ExpectArgs(args, 1, "screenshot FILE");
    std::string path = args[0];
    return [path] {
        // Looked up when the step runs, so a script with a screenshot still loads where no
        // renderer is installed and fails only on reaching this step.
        const auto& provider = engine::GetScreenshotProvider();
        if (!provider) {
            throw ScenarioError("screenshot: no renderer is installed in this build");
        }
        std::string error;
        if (!provider(path, error)) {
            throw ScenarioError("screenshot: " + error);
        }
        return StepResult::Done;
    };
}

engine::ScenarioCommands::Step Memory(const Args& args) {
    ExpectArgs(args, 0, "memory (no arguments)");
    // Measured when the step is reached, so its place in the script decides what the figures
    // cover.
    return [] {
        MemoryUse use = MeasureMemoryUse();
        engine::Trace::Emit("memory", {{"resident", use.residentBytes},
                                       {"peak_resident", use.peakResidentBytes},
                                       {"heap", use.heapBytes}});
        return StepResult::Done;
    };
}

engine::ScenarioCommands::Step Quit(const Args& args) {
    ExpectArgs(args, 0, "quit (no arguments)");
    return [] { return StepResult::Quit; };
}

}  // namespace

void RegisterBuiltinCommands(engine::ScenarioCommands& commands) {
    // "wait" stands for the whole set: if it is there, nothing below is registered again.
    if (commands.Find("wait") != nullptr) {
        return;
    }
    using engine::PointerEvent;
    commands.Register("wait", Wait);
    commands.Register("wait-real", WaitReal);
    commands.Register("frames", Frames);
    // One function serves three commands; the lambdas fix the event kind, since a factory receives
    // only the arguments.
    commands.Register("press", [](const Args& a) { return Pointer(PointerEvent::Kind::Down, a); });
    commands.Register("move", [](const Args& a) { return Pointer(PointerEvent::Kind::Move, a); });
    commands.Register("release", [](const Args& a) { return Pointer(PointerEvent::Kind::Up, a); });
    commands.Register("draw", Draw);
    commands.Register("focus", Focus);
    commands.Register("screenshot", Screenshot);
    commands.Register("memory", Memory);
    commands.Register("quit", Quit);
}

}  // namespace vantle
