#pragma once
// Runs the `vantle` program in a real window on the X display the test runs under (Xvfb), drives
// the window from outside as a desktop would (xdotool), and reads back its trace and the
// screenshots its script takes.

#include "tests/support/temp_folder.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <sys/types.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace window_test {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Image = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A PNG as 32-bit RGBA pixels; null (with a test failure) when it cannot be read.
Image LoadImage(const std::string& path);
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};
// x from the left, y from the top, as the image stores it.
Rgb PixelAt(const Image& image, int x, int y);
bool IsBlack(Rgb c);

class WindowedRun {
  public:
    // Starts `vantle` with `script` and `args` (besides --data-dir, --trace and --script).
    WindowedRun(const test_support::TempFolder& dir, const std::string& script,
                const std::vector<std::string>& args = {});
    ~WindowedRun();  // kills the program if it still runs
    WindowedRun(const WindowedRun&) = delete;
    WindowedRun& operator=(const WindowedRun&) = delete;

    // Waits until `file` exists and is no longer growing; false on timeout.
    bool WaitForFile(const std::string& file, std::chrono::seconds timeout);
    // The X window id of the game's window ("" when it did not appear).
    std::string Window();
    // Runs an xdotool command on the game's window, e.g. Xdotool("windowsize", "1000 900").
    void Xdotool(const std::string& command, const std::string& arguments = "");
    // Waits for the program to end; its exit code, or -1 (killed) after `timeout`.
    int Wait(std::chrono::seconds timeout);

    std::vector<nlohmann::json> Events(const std::string& type) const;
    std::chrono::steady_clock::time_point started() const { return started_; }

  private:
    const test_support::TempFolder& dir_;
    pid_t pid_ = -1;
    std::string window_;
    std::chrono::steady_clock::time_point started_;
};

// Runs a shell command and returns what it printed, trailing newline removed.
std::string Shell(const std::string& command);

}  // namespace window_test
