#include "engine/core/scenario.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, ScenarioCommands::Parser, std::less<>>& Commands() {
    static std::map<std::string, ScenarioCommands::Parser, std::less<>> commands;
    return commands;
}
ScreenshotProvider& Provider() {
    static ScreenshotProvider provider;
    return provider;
}
}  // namespace

void ScenarioCommands::Register(const std::string& name, Parser parser) {
    if (!Commands().emplace(name, std::move(parser)).second) {
        throw DuplicateKeyException("The scenario command '" + name + "' is already registered.");
    }
}

const ScenarioCommands::Parser* ScenarioCommands::Find(std::string_view name) {
    auto it = Commands().find(name);
    return it == Commands().end() ? nullptr : &it->second;
}

std::string ShortExcerpt(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    // Control bytes (a binary file, a device) would garble the terminal.
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return "'" + shown + (text.size() > kShown ? "...'" : "'");
}

void SetScreenshotProvider(ScreenshotProvider provider) {
    Provider() = std::move(provider);
}
const ScreenshotProvider& GetScreenshotProvider() {
    return Provider();
}

}  // namespace engine
