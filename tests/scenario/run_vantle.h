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

}  // namespace scenario_test
