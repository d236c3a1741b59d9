/*
 * Turns a script's text into engine steps in two passes. The text is read in pieces under the line
 * cap, then cut into lines, and each command's step is made once as a check, with just the place
 * of the line kept. While the game runs, the next line's step is made again from the kept text and
 * called until it says it is done, over several frames or none at all. Failures in parsers and
 * steps come out as ScenarioError with the source name and line number in front.
 */
#include "app/scenario_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace vantle {
namespace {

// Cuts at spaces and tabs and drops the empty runs between them: " tap  3 " gives tap and 3, and a
// blank line gives no words.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

void CheckLineLength(std::string_view text, std::size_t lineStart, int number,
                     const std::string& sourceName) {
    // lineStart never passes the end of text, so the subtraction cannot wrap; right after a
    // newline the two are equal and the length is 0. Exactly 8192 bytes still pass.
    if (text.size() - lineStart > ScenarioScript::kMaxLineLength) {
        throw engine::ScenarioError(fmt::format("{}:{}: the line is longer than {} characters: {}",
                                                sourceName, number, ScenarioScript::kMaxLineLength,
                                                engine::ShortExcerpt(text.substr(lineStart))));
    }
}

}  // namespace

ScenarioScript ScenarioScript::Load(const std::string& path,
                                    const engine::ScenarioCommands& commands) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        throw engine::ScenarioError(fmt::format("{}: is a folder, not a script file", path));
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw engine::ScenarioError(fmt::format("{}: cannot read the script file", path));
    }
    // Read in pieces so an endless line (a device, a binary file) is refused at the cap instead
    // of filling the memory.
    std::string text;
    std::size_t lineStart = 0;
    int lineNumber = 1;
    char buffer[4096];
    // When the last piece is shorter than the buffer, read fails though it delivered bytes; gcount
    // lets that tail in.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        std::string_view piece(buffer, static_cast<std::size_t>(in.gcount()));
        for (std::size_t i = 0; i < piece.size(); ++i) {
            if (piece[i] == '\n') {
                ++lineNumber;
                // text does not hold this piece yet, so its size is the piece's offset: with 4096
                // bytes read and a newline at i = 10, the next line starts at 4107. Only the line
                // still open after the piece is measured here; Parse catches one that ended inside
                // it.
                lineStart = text.size() + i + 1;
            }
        }
        text.append(piece);
        CheckLineLength(text, lineStart, lineNumber, path);
    }
    if (in.bad()) {
        throw engine::ScenarioError(fmt::format("{}: the script file could not be read", path));
    }
    return Parse(text, path, commands);
}

ScenarioScript ScenarioScript::Parse(const std::string& text, const std::string& sourceName,
                                     const engine::ScenarioCommands& commands) {
    ScenarioScript script;
    script.source_ = sourceName;
    script.text_ = text;
    script.commands_ = std::make_shared<const engine::ScenarioCommands>(commands);
    const std::string_view all(script.text_);
    int number = 0;
    for (std::size_t start = 0; start < all.size();) {
        ++number;
        const std::size_t end = std::min(all.find('\n', start), all.size());
        std::string_view line = all.substr(start, end - start);
        CheckLineLength(line, 0, number, sourceName);
        const std::size_t offset = start;
        start = end + 1;
        // The comment goes first and takes a \r behind it along; without a comment the \r is cut
        // below. Both cuts are at the tail, so offset still fits.
        if (auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Lines are kept as offsets, not views, so they stay valid when the script, and text_ with
        // it, is moved or copied.
        Line kept{offset, line.size(), number};
        // Made here only to check the line; the run makes it again when it gets there.
        if (script.MakeStep(kept)) {
            script.lines_.push_back(kept);
        }
    }
    script.lines_.shrink_to_fit();
    return script;
}

std::optional<engine::ScenarioCommands::Step> ScenarioScript::MakeStep(const Line& line) const {
    auto words = Words(std::string_view(text_).substr(line.offset, line.length));
    if (words.empty()) {
        return std::nullopt;
    }
    const auto* parser = commands_->Find(words.front());
    if (parser == nullptr) {
        throw engine::ScenarioError(fmt::format("{}:{}: unknown command {}", source_, line.number,
                                                engine::ShortExcerpt(words.front())));
    }
    std::vector<std::string> args(words.begin() + 1, words.end());
    try {
        return (*parser)(args);
    } catch (const std::exception& e) {
        throw engine::ScenarioError(
            fmt::format("{}:{}: {}: {}", source_, line.number, words.front(), e.what()));
    }
}

bool ScenarioScript::Advance() {
    while (next_ < lines_.size() && !quit_) {
        const Line& line = lines_[next_];
        if (!step_) {
            step_ = MakeStep(line);
        }
        engine::StepResult result;
        try {
            result = (*step_)();
        } catch (const std::exception& e) {
            throw engine::ScenarioError(fmt::format("{}:{}: {}", source_, line.number, e.what()));
        }
        switch (result) {
            // The step stays in step_, so the next Advance calls the same one again after the
            // frame.
            case engine::StepResult::RunFrame:
                return true;
            case engine::StepResult::RunLastFrame:
                FinishLine();
                return true;
            // This break leaves the switch alone, so the next line runs in the same frame.
            case engine::StepResult::Done:
                FinishLine();
                break;
            case engine::StepResult::Quit:
                quit_ = true;
                break;
        }
    }
    return false;
}

// A finished command is never run again: its step goes, with what it held (a traced path, a
// stroke's points), so however long the script, the run holds one step at a time.
void ScenarioScript::FinishLine() {
    step_.reset();
    ++next_;
}

}  // namespace vantle
