#pragma once
// A scenario script: one command per line, `#` starts a comment. The whole file is parsed before
// the run starts, so a bad line stops the run before any frame.

#include "engine/core/scenario.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantle {

class ScenarioScript {
  public:
    // The longest line a script may hold, in bytes: room for a stroke of some hundreds of points.
    static constexpr std::size_t kMaxLineLength = 8192;

    // Throws engine::ScenarioError naming the file and line for a bad line (a command that
    // `commands` does not hold, or bad arguments), a line over kMaxLineLength, and a path that is
    // a folder or cannot be read. The script keeps its own copy of `commands`: parsers make
    // each line's step once to check it and again when the run reaches it.
    static ScenarioScript Load(const std::string& path, const engine::ScenarioCommands& commands);
    static ScenarioScript Parse(const std::string& text, const std::string& sourceName,
                                const engine::ScenarioCommands& commands);

    // Runs commands up to the next frame. Returns false when the script has ended (or quit).
    // Step failures are rethrown as ScenarioError naming the line.
    bool Advance();
    bool quit() const { return quit_; }

  private:
    // Where a command's text lies in text_, without its comment.
    struct Line {
        std::size_t offset = 0;
        std::size_t length = 0;
        int number = 0;
    };
    // The line's step, or nullopt for a line with no command. ScenarioError naming the line for
    // an unknown command or bad arguments.
    std::optional<engine::ScenarioCommands::Step> MakeStep(const Line& line) const;
    void FinishLine();

    std::string source_;
    // The script keeps its text and makes each step when its line comes up, so a long script
    // costs its text and no more.
    std::string text_;
    std::shared_ptr<const engine::ScenarioCommands> commands_;
    std::vector<Line> lines_;
    std::optional<engine::ScenarioCommands::Step> step_;  // the running line's
    std::size_t next_ = 0;
    bool quit_ = false;
};

}  // namespace vantle
