#pragma once
// The command line of `vantle`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantle {

struct Options {
    bool headless = false;
    std::string script;  // empty: none
    std::string trace;   // empty: none
    std::optional<std::int64_t> frames;
    std::optional<std::uint32_t> seed;
    std::string dataDir;                  // empty: the user's data folder
    std::vector<std::string> adSettings;  // "key=value" overrides of the test-ad SDK
    int screenWidth = 540;
    int screenHeight = 960;
};

// Parses argv. Returns the options, or nullopt after printing help or an error; `exitCode` is
// then what the program should return.
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode);

}  // namespace vantle
