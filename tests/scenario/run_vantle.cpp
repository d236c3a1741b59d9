#include "run_vantle.h"

#include <cstdio>
#include <fstream>

namespace scenario_test {

::testing::AssertionResult Refused(const RunResult& r, const std::string& message) {
    if (r.exitCode != 2) {
        return ::testing::AssertionFailure()
               << "exit code " << r.exitCode << ", not 2: " << r.output;
    }
    if (r.output.find(message) == std::string::npos) {
        return ::testing::AssertionFailure() << "'" << message << "' not in: " << r.output;
    }
    return ::testing::AssertionSuccess();
}

RunResult RunShell(const std::string& command) {
    RunResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

RunResult RunVantle(const TempDir& dir, const std::string& script, const std::string& extraArgs) {
    auto tracePath = dir.path() / "trace.jsonl";
    std::string command = std::string("'") + VANTLE_BINARY + "' --headless --data-dir '" +
                          (dir.path() / "data").string() + "' --trace '" + tracePath.string() + "'";
    if (!script.empty()) {
        auto scriptPath = dir.path() / "script.txt";
        std::ofstream(scriptPath) << script;
        command += " --script '" + scriptPath.string() + "'";
    }
    RunResult result = RunShell(command + " " + extraArgs);
    std::ifstream trace(tracePath);
    std::string line;
    while (std::getline(trace, line)) {
        result.trace.push_back(nlohmann::json::parse(line));
    }
    return result;
}

}  // namespace scenario_test
