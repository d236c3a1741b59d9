#include "engine/backend/url_opener.h"

#include "engine/core/log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace engine {

bool OpenUrlInDesktopBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string arg = url;
    std::vector<char*> argv{program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Warning(std::string("Could not start the browser: ") + std::strerror(rc));
        return false;
    }
    // xdg-open returns quickly after handing over; reap it so no zombie is left.
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace engine
