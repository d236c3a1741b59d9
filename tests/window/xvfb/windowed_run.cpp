/*
 * Starts the game as a child process, drives its window through shell commands and reads its
 * results from files in the test's folder. The constructor spawns the program with its script and
 * trace paths; WaitForFile, Window and Xdotool work on it from outside, and Events reads the trace
 * back. The constructor, Wait and the destructor share pid_, which is positive only while there is
 * a child still to be reaped.
 */
#include "windowed_run.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;  // NOLINT: POSIX

namespace window_test {

Image LoadImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << "cannot read " << path << ": " << IMG_GetError();
        return nullptr;
    }
    // RGBA32 fixes the byte order in memory, so red, green, blue and alpha sit at offsets 0 to 3
    // on any machine. PixelAt relies on this.
    Image image(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    return image;
}

Rgb PixelAt(const Image& image, int x, int y) {
    // Rows are pitch bytes apart, which can be more than width * 4. The image must not be null,
    // and x and y must lie inside it.
    const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2]};
}

bool IsBlack(Rgb c) {
    // Leaves room for small rendering differences: (7, 7, 7) is black, (8, 0, 0) is not.
    return c.r < 8 && c.g < 8 && c.b < 8;
}

std::string Shell(const std::string& command) {
    std::string out;
    // Only standard output is captured and the exit status is dropped, so callers judge a command
    // by its text alone.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        std::size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            out.append(buffer, n);
        }
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) {
        out.pop_back();
    }
    return out;
}

WindowedRun::WindowedRun(const test_support::TempFolder& dir, const std::string& script,
                         const std::vector<std::string>& args)
    : dir_(dir) {
    std::vector<std::string> argv{VANTLE_BINARY,
                                  "--data-dir",
                                  dir.File("data"),
                                  "--trace",
                                  dir.File("trace.jsonl"),
                                  "--script",
                                  dir.Write("script.txt", script)};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // raw points into the strings of argv, so argv must not change between here and the spawn. The
    // same holds for rawEnv and env.
    for (std::string& a : argv) {
        raw.push_back(a.data());
    }
    raw.push_back(nullptr);
    // The display's own libraries (the desktop bus, the GL driver it unloads at exit) keep a few
    // blocks to the end, which the leak checker would blame on the game. The game's own code is
    // leak-checked by every headless test; in the window only the other checks stay on.
    std::vector<std::string> env;
    bool asanOptions = false;
    for (char** e = environ; *e != nullptr; ++e) {
        env.emplace_back(*e);
        if (env.back().starts_with("ASAN_OPTIONS=")) {
            // Options are separated by colons and the last one wins, so this overrides an earlier
            // detect_leaks=1.
            env.back() += ":detect_leaks=0";
            asanOptions = true;
        }
    }
    if (!asanOptions) {
        env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    }
    std::vector<char*> rawEnv;
    for (std::string& e : env) {
        rawEnv.push_back(e.data());
    }
    rawEnv.push_back(nullptr);
    started_ = std::chrono::steady_clock::now();
    if (posix_spawn(&pid_, raw[0], nullptr, nullptr, raw.data(), rawEnv.data()) != 0) {
        ADD_FAILURE() << "cannot start " << VANTLE_BINARY;
        // A failed spawn leaves the pid unspecified; -1 makes Wait and the destructor skip it.
        pid_ = -1;
    }
}

WindowedRun::~WindowedRun() {
    // kill(-1) would signal every process the user may signal, hence the guard.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool WindowedRun::WaitForFile(const std::string& file, std::chrono::seconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    std::error_code ec;
    std::uintmax_t last = 0;
    while (std::chrono::steady_clock::now() < end) {
        auto size = std::filesystem::file_size(file, ec);
        // Two polls in a row must see the same non-zero size: 0, 4096, 9000, 9000 succeeds at the
        // fourth.
        if (!ec && size > 0 && size == last) {
            return true;
        }
        last = ec ? 0 : size;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string WindowedRun::Window() {
    // Only a found id is kept, so after a failed search the next call searches again, for up to 20
    // seconds.
    if (window_.empty()) {
        window_ =
            Shell("timeout 20 xdotool search --sync --onlyvisible --name '^Vantle$' | head -1");
    }
    return window_;
}

void WindowedRun::Xdotool(const std::string& command, const std::string& arguments) {
    std::string window = Window();
    // ASSERT leaves only this method; the calling test runs on unless it checks for the failure.
    ASSERT_FALSE(window.empty()) << "the game's window did not appear";
    Shell("xdotool " + command + " " + window + " " + arguments);
}

int WindowedRun::Wait(std::chrono::seconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (pid_ > 0) {
        int status = 0;
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            // Death by signal follows the shell's convention: SIGSEGV (11) gives 139.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() >= end) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

std::vector<nlohmann::json> WindowedRun::Events(const std::string& type) const {
    std::vector<nlohmann::json> out;
    std::ifstream trace(dir_.File("trace.jsonl"));
    std::string line;
    while (std::getline(trace, line)) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        // A line that is still being written does not parse and is skipped instead of throwing.
        if (!event.is_discarded() && event.value("type", "") == type) {
            out.push_back(std::move(event));
        }
    }
    return out;
}

}  // namespace window_test
