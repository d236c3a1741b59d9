#include "app/scenario_script.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantle {
namespace {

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
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        std::string_view piece(buffer, static_cast<std::size_t>(in.gcount()));
        for (std::size_t i = 0; i < piece.size(); ++i) {
            if (piece[i] == '\n') {
                ++lineNumber;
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
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        CheckLineLength(raw, 0, number, sourceName);
        std::string_view line(raw);
        if (auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        auto words = Words(line);
        if (words.empty())
            continue;
        const auto* parser = commands.Find(words.front());
        if (parser == nullptr) {
            throw engine::ScenarioError(fmt::format("{}:{}: unknown command {}", sourceName, number,
                                                    engine::ShortExcerpt(words.front())));
        }
        std::vector<std::string> args(words.begin() + 1, words.end());
        try {
            script.lines_.push_back({number, std::string(line), (*parser)(args)});
        } catch (const std::exception& e) {
            throw engine::ScenarioError(
                fmt::format("{}:{}: {}: {}", sourceName, number, words.front(), e.what()));
        }
    }
    return script;
}

bool ScenarioScript::Advance() {
    while (next_ < lines_.size() && !quit_) {
        Line& line = lines_[next_];
        engine::StepResult result;
        try {
            result = line.step();
        } catch (const std::exception& e) {
            throw engine::ScenarioError(fmt::format("{}:{}: {}", source_, line.number, e.what()));
        }
        switch (result) {
            case engine::StepResult::RunFrame:
                return true;
            case engine::StepResult::RunLastFrame:
                ++next_;
                return true;
            case engine::StepResult::Done:
                ++next_;
                break;
            case engine::StepResult::Quit:
                quit_ = true;
                break;
        }
    }
    return false;
}

}  // namespace vantle
