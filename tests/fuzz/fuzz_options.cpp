// Fuzzes the command line of `vantle`: the input's lines are the arguments. Any arguments give
// options within their ranges, or none with exit code 0 (help) or 2 (refused); nothing escapes.
#include "app/options.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"vantle"};
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty() && words.size() < 64) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        words.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int exitCode = -1;
    auto options = vantle::ParseOptions(static_cast<int>(words.size()), argv.data(), exitCode);
    if (!options) {
        if (exitCode != 0 && exitCode != 2) {
            std::abort();
        }
        return 0;
    }
    const bool inRange =
        options->screenWidth >= 16 && options->screenWidth <= 8192 && options->screenHeight >= 16 &&
        options->screenHeight <= 8192 &&
        (!options->frames || (*options->frames >= 1 && *options->frames <= 100'000'000));
    if (exitCode != -1 || !inRange) {
        std::abort();
    }
    return 0;
}
