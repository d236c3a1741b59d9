#pragma once
// Scenario commands: the lines of a `--script` file. The app runs them one after another, between
// frames; modules add their own commands here (ads, clicks, ...), so the runner needs no change.
//
// A parser turns the words after the command name into a step; the runner calls the step before
// each frame until it reports Done. Parsers throw ScenarioError for bad arguments; steps throw it
// for failures at run time (a click on something that is not there). Either ends the run with
// exit code 2 and the line number.

#include "engine/core/exceptions.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScenarioError : public Exception {
  public:
    using Exception::Exception;
};

enum class StepResult {
    RunFrame,      // run one frame, then call the step again
    RunLastFrame,  // run one frame, then this command is done
    Done,          // done without running a frame
    Quit,          // end the run successfully now
};

class ScenarioCommands {
  public:
    using Step = std::function<StepResult()>;
    using Parser = std::function<Step(const std::vector<std::string>& args)>;

    // DuplicateKeyException when the name is taken.
    static void Register(const std::string& name, Parser parser);
    static const Parser* Find(std::string_view name);
};

// `text` quoted for a message, cut to a short prefix ("'abc...'") when it is long, control bytes
// shown as '?'.
std::string ShortExcerpt(std::string_view text);

// Drawing a frame into a PNG file; installed by the rendering module. Returns false with a reason.
using ScreenshotProvider = std::function<bool(const std::string& path, std::string& error)>;
void SetScreenshotProvider(ScreenshotProvider provider);
const ScreenshotProvider& GetScreenshotProvider();

}  // namespace engine
