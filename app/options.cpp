/*
 * Turns the command line into Options in two passes: CLI11 sorts the arguments, then the frame
 * count, seed and screen size, taken as plain text, are checked here against their ranges. When
 * nullopt comes back, the message is already printed and exitCode holds what main should return: 0
 * after --help, 2 after bad input. On success exitCode is left as it was.
 */
#include "app/options.h"

#include "engine/core/scenario.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <limits>

namespace vantle {
namespace {

// The most frames one run may ask for: about 19 days of game time at 60 frames a second.
constexpr std::int64_t kMaxFrames = 100'000'000;
constexpr int kMinScreenSide = 16;
constexpr int kMaxScreenSide = 8192;

// Accepts only text that is a whole number from end to end. A number too big for Int sets ec
// instead of wrapping, and an unsigned Int takes no minus sign, so "-1" is refused as a seed.
// `out` changes only on success.
template <typename Int>
bool ParseWhole(std::string_view text, Int low, Int high, Int& out) {
    Int value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

bool ParseScreenSize(const std::string& text, int& width, int& height) {
    // "540x960" splits into "540" and "960". With "540x960x2" the second part is "960x2", which
    // ParseWhole refuses. Width may already be written when the height fails, so the caller must
    // drop the result.
    auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    std::string_view all(text);
    return ParseWhole(all.substr(0, x), kMinScreenSide, kMaxScreenSide, width) &&
           ParseWhole(all.substr(x + 1), kMinScreenSide, kMaxScreenSide, height);
}

bool Refuse(const char* option, const std::string& accepted, const std::string& got,
            int& exitCode) {
    std::fprintf(stderr, "error: %s: expected %s, got %s\n", option, accepted.c_str(),
                 engine::ShortExcerpt(got).c_str());
    exitCode = 2;
    return false;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
    Options options;
    // Empty means not given, which leaves the matching default in Options alone.
    std::string screen;
    std::string frames;
    std::string seed;
    CLI::App app{"Vantle: draw one line, keep the character safe."};
    app.add_flag("--headless", options.headless, "Run without a window on a virtual clock");
    app.add_option("--script", options.script, "Scenario file of input commands");
    app.add_option("--trace", options.trace, "Write one JSON line per event to this file");
    app.add_option("--frames", frames,
                   fmt::format("Stop after this many frames (1 to {})", kMaxFrames));
    app.add_option("--seed", seed, "Seed of the random numbers (0 to 4294967295)");
    app.add_option("--data-dir", options.dataDir, "Folder of the saved data");
    app.add_option("--ad", options.adSettings,
                   "Test-ad SDK setting, KEY=VALUE (fill, reward, reward_time, ...); repeatable");
    app.add_option("--screen", screen, "Screen size in pixels, WIDTHxHEIGHT (default 540x960)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help as an exception with exit code 0; app.exit prints the help text and
        // returns that code.
        if (e.get_exit_code() == 0) {  // --help
            exitCode = app.exit(e);
            return std::nullopt;
        }
        std::string what = e.what();
        // The message can quote the user's own argument, so its length has to be limited.
        if (what.size() > 200) {
            what = what.substr(0, 200) + "...";
        }
        std::fprintf(stderr, "error: %s (see --help)\n", what.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    if (!frames.empty()) {
        std::int64_t n = 0;
        if (!ParseWhole<std::int64_t>(frames, 1, kMaxFrames, n)) {
            Refuse("--frames", fmt::format("a whole number from 1 to {}", kMaxFrames), frames,
                   exitCode);
            return std::nullopt;
        }
        options.frames = n;
    }
    if (!seed.empty()) {
        std::uint32_t s = 0;
        if (!ParseWhole<std::uint32_t>(seed, 0, std::numeric_limits<std::uint32_t>::max(), s)) {
            Refuse("--seed", "a whole number from 0 to 4294967295", seed, exitCode);
            return std::nullopt;
        }
        // Stored as an optional, so "--seed 0" stays distinct from no seed; PrepareEngine picks
        // its own only in the second case.
        options.seed = s;
    }
    if (!screen.empty() && !ParseScreenSize(screen, options.screenWidth, options.screenHeight)) {
        Refuse("--screen",
               fmt::format("WIDTHxHEIGHT such as 540x960, each side {} to {}", kMinScreenSide,
                           kMaxScreenSide),
               screen, exitCode);
        return std::nullopt;
    }
    return options;
}

}  // namespace vantle
