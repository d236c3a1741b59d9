#include "app/game_host.h"
#include "app/options.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = vantle::ParseOptions(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    return vantle::RunGame(*options);
}
