#include "app/options.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace vantle {
namespace {

bool ParseScreenSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    auto parse = [](std::string_view part, int& out) {
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && end == part.data() + part.size() && out >= 16 && out <= 8192;
    };
    std::string_view all(text);
    return parse(all.substr(0, x), width) && parse(all.substr(x + 1), height);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
    Options options;
    std::string screen;
    CLI::App app{"Vantle: draw one line, keep the character safe."};
    app.add_flag("--headless", options.headless, "Run without a window on a virtual clock");
    app.add_option("--script", options.script, "Scenario file of input commands");
    app.add_option("--trace", options.trace, "Write one JSON line per event to this file");
    app.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    app.add_option("--data-dir", options.dataDir, "Folder of the saved data");
    app.add_option("--ad", options.adSettings,
                   "Test-ad SDK setting, KEY=VALUE (fill, reward, reward_time, ...); repeatable");
    app.add_option("--screen", screen, "Screen size in pixels, WIDTHxHEIGHT (default 540x960)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    }
    if (!screen.empty() && !ParseScreenSize(screen, options.screenWidth, options.screenHeight)) {
        std::fprintf(stderr, "--screen: expected WIDTHxHEIGHT such as 540x960, got '%s'\n",
                     screen.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    return options;
}

}  // namespace vantle
