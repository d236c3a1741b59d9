#pragma once
// A scenario script: one command per line, `#` starts a comment. The whole file is parsed before
// the run starts, so a bad line stops the run before any frame.

#include "engine/core/scenario.h"

#include <memory>
#include <string>
#include <vector>

namespace vantle {

class ScenarioScript {
  public:
    // The longest line a script may hold, in bytes: room for a stroke of some hundreds of points.
    static constexpr std::size_t kMaxLineLength = 8192;

    // Throws engine::ScenarioError naming the file and line for a bad line (a command that
    // `commands` does not hold, or bad arguments), a line over kMaxLineLength, and a path that is
    // a folder or cannot be read. The script keeps no reference to `commands`.
    static ScenarioScript Load(const std::string& path, const engine::ScenarioCommands& commands);
    static ScenarioScript Parse(const std::string& text, const std::string& sourceName,
                                const engine::ScenarioCommands& commands);

    struct Line {
        int number = 0;
        std::string text;
        engine::ScenarioCommands::Step step;
    };

    // Runs commands up to the next frame. Returns false when the script has ended (or quit).
    // Step failures are rethrown as ScenarioError naming the line.
    bool Advance();
    bool quit() const { return quit_; }

  private:
    std::string source_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    bool quit_ = false;
};

}  // namespace vantle
