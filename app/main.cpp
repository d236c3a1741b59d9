#include "app/game_host.h"
#include "app/options.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = vantle::ParseOptions(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    try {
        return vantle::RunGame(*options);
    } catch (const std::exception& e) {
        // The last line of defence: every known failure is reported where it happens.
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
