#pragma once
// Scenario commands: the lines of a `--script` file. The app runs them one after another, between
// frames; modules add their own commands to the run's table (ads, clicks, ...), so the runner
// needs no change. Each run has its own table, filled before its script is read (and so before
// its engine starts): two runs in one process never share their commands.
//
// A parser turns the words after the command name into a step; the runner calls the step before
// each frame until it reports Done. Parsers throw ScenarioError for bad arguments; steps throw it
// for failures at run time (a click on something that is not there). Either ends the run with
// exit code 2 and the line number.

#include "engine/core/exceptions.h"

#include <functional>
#include <map>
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
    void Register(const std::string& name, Parser parser);
    // Null when no command of that name is registered.
    const Parser* Find(std::string_view name) const;

  private:
    std::map<std::string, Parser, std::less<>> parsers_;
};

// `text` quoted for a message, cut to a short prefix ("'abc...'") when it is long, control bytes
// shown as '?'.
std::string ShortExcerpt(std::string_view text);

// Drawing a frame into a PNG file; installed by the rendering module into the running engine,
// for as long as that engine's renderer lives. Returns false with a reason.
using ScreenshotProvider = std::function<bool(const std::string& path, std::string& error)>;
// Needs an engine to install one; clearing without an engine does nothing.
void SetScreenshotProvider(ScreenshotProvider provider);
// The running engine's provider; empty without an engine or renderer.
const ScreenshotProvider& GetScreenshotProvider();

}  // namespace engine
