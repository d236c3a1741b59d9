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

void SetScreenshotProvider(ScreenshotProvider provider) {
    Provider() = std::move(provider);
}
const ScreenshotProvider& GetScreenshotProvider() {
    return Provider();
}

}  // namespace engine
