#include "engine/store/crash_point.h"

#include <signal.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace engine::crash_point {
namespace {

// 0 (never) when the variable is absent or not a whole number.
std::int64_t ChosenCommit() {
    const char* text = std::getenv(kVariable);
    std::int64_t n = 0;
    if (text != nullptr) {
        const char* end = text + std::strlen(text);
        if (std::from_chars(text, end, n).ptr != end) {
            n = 0;
        }
    }
    return n;
}

}  // namespace

std::int64_t BeforeCommit() {
    static const std::int64_t chosen = ChosenCommit();
    static std::int64_t made = 0;
    ++made;
    if (made == chosen) {
        raise(SIGKILL);
    }
    return made;
}

}  // namespace engine::crash_point
