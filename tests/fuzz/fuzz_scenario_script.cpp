// Fuzzes the scenario script reader with the built-in and the ad commands: any text parses into
// steps or is refused with a ScenarioError naming the line; nothing else escapes, and no message
// echoes more than a short prefix of a line.
#include "ads/ad_sdk.h"
#include "app/builtin_commands.h"
#include "app/scenario_script.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::ScenarioCommands commands = [] {
        engine::ScenarioCommands table;
        vantle::RegisterBuiltinCommands(table);
        ads::RegisterAdScenarioCommands(table);
        return table;
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        (void)vantle::ScenarioScript::Parse(text, "fuzz", commands);
    } catch (const engine::ScenarioError& e) {
        if (std::strlen(e.what()) > 400) {
            std::fprintf(stderr, "a refusal echoes too much: %zu bytes\n", std::strlen(e.what()));
            std::abort();
        }
    }
    return 0;
}
