#include "app/scenario_script.h"

#include <fmt/format.h>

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

}  // namespace

ScenarioScript ScenarioScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw engine::ScenarioError(fmt::format("{}: cannot read the script file", path));
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

ScenarioScript ScenarioScript::Parse(const std::string& text, const std::string& sourceName) {
    ScenarioScript script;
    script.source_ = sourceName;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string_view line(raw);
        if (auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        auto words = Words(line);
        if (words.empty())
            continue;
        const auto* parser = engine::ScenarioCommands::Find(words.front());
        if (parser == nullptr) {
            throw engine::ScenarioError(
                fmt::format("{}:{}: unknown command '{}'", sourceName, number, words.front()));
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
