#pragma once
// Runs the `vantle` binary headless in a fresh folder and reads back its trace.

#include <nlohmann/json.hpp>
#include "tests/support/temp_folder.h"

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
        std::vector<nlohmann::json> out;
        for (const auto& e : trace) {
            if (e.value("type", "") == type)
                out.push_back(e);
        }
        return out;
    }
};

using TempDir = test_support::TempFolder;

RunResult RunVantle(const TempDir& dir, const std::string& script,
                    const std::string& extraArgs = "");

}  // namespace scenario_test
