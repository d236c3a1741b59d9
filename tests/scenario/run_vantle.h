#pragma once
// Runs the `vantle` binary headless in a fresh folder and reads back its trace.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "tests/support/temp_folder.h"
#include "tests/support/trace_events.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace scenario_test {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr
    std::vector<nlohmann::json> trace;

    std::vector<nlohmann::json> Events(const std::string& type) const {
        return test_support::EventsOfType(trace, type);
    }
};

using TempDir = test_support::TempFolder;

// A run refused as bad input: exit code 2, and `message` in what it printed.
::testing::AssertionResult Refused(const RunResult& r, const std::string& message);

// Runs `command` in the shell: its exit code (-1 when it did not exit) and all it printed, no
// trace.
RunResult RunShell(const std::string& command);

RunResult RunVantle(const TempDir& dir, const std::string& script,
                    const std::string& extraArgs = "");

// The same run started in the background, for tests that act on the folder while the game plays:
// `data` is its saves folder (`dir`/data unless given), its output goes to a file in `dir`.
// Finish waits for it and reads what it printed and traced; a run killed by a signal has the exit
// code -1. A Started left unfinished kills its run at destruction.
class StartedVantle {
  public:
    StartedVantle(const TempDir& dir, const std::string& script, const std::string& extraArgs = "",
                  const std::string& data = "", const std::string& name = "run");
    ~StartedVantle();
    StartedVantle(const StartedVantle&) = delete;
    StartedVantle& operator=(const StartedVantle&) = delete;

    // Whether the run is still going (without waiting).
    bool Running();
    void Kill();
    RunResult Finish();

  private:
    std::filesystem::path output_;
    std::filesystem::path trace_;
    int pid_ = -1;
    int status_ = 0;
    bool reaped_ = false;
};

}  // namespace scenario_test
