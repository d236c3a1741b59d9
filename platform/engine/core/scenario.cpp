/*
 * Holds the table of script command parsers, shortens text for messages and keeps the screenshot
 * callback. The callback sits in a service of the current engine, so it is tied to that engine;
 * clearing and reading it only look for an existing slot and accept that there is no engine.
 */
#include "engine/core/scenario.h"

#include "engine/core/engine.h"

namespace engine {
namespace {

struct ScreenshotSlot final : EngineService {
    explicit ScreenshotSlot(Engine&) {}
    ScreenshotProvider provider;
};

}  // namespace

void ScenarioCommands::Register(const std::string& name, Parser parser) {
    // emplace leaves an existing entry untouched, so the first parser stays in place when this
    // throws.
    if (!parsers_.emplace(name, std::move(parser)).second) {
        throw DuplicateKeyException("The scenario command '" + name + "' is already registered.");
    }
}

const ScenarioCommands::Parser* ScenarioCommands::Find(std::string_view name) const {
    auto it = parsers_.find(name);
    // Points into the map, whose entries do not move, so it stays valid while further commands are
    // registered.
    return it == parsers_.end() ? nullptr : &it->second;
}

std::string ShortExcerpt(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    // Control bytes (a binary file, a device) would garble the terminal.
    for (char& c : shown) {
        // The cast matters where char is signed: bytes of 0x80 and up would be negative and count
        // as control bytes.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return "'" + shown + (text.size() > kShown ? "...'" : "'");
}

void SetScreenshotProvider(ScreenshotProvider provider) {
    if (!provider) {
        // Also from a renderer that ends with its engine, when no service may be made.
        Engine* engine = Engine::CurrentOrNull();
        if (ScreenshotSlot* slot =
                engine != nullptr ? engine->FindService<ScreenshotSlot>() : nullptr) {
            slot->provider = {};
        }
        return;
    }
    Engine::Current().Service<ScreenshotSlot>().provider = std::move(provider);
}

const ScreenshotProvider& GetScreenshotProvider() {
    // The function returns a reference, so the empty provider has to outlive the call.
    static const ScreenshotProvider none;
    Engine* engine = Engine::CurrentOrNull();
    const ScreenshotSlot* slot =
        engine != nullptr ? engine->FindService<ScreenshotSlot>() : nullptr;
    return slot != nullptr ? slot->provider : none;
}

}  // namespace engine
