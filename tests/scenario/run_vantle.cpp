/*
 * Turns a script and options into a shell command for the headless binary, runs it, and gathers
 * exit code, printed text and JSON trace into one RunResult. The blocking and the background run
 * share the command builder and the trace reader, and differ in who waits for the process. A
 * blocking run collects output through a pipe, while a background one writes a file that Finish
 * reads once the process has ended. The background object records whether its child was already
 * waited for, since a child can be collected only once.
 */
#include "run_vantle.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

extern char** environ;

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
    // The result keeps its defaults here, exit code -1 and no output.
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = pclose(pipe);
    // The child is the shell: an exit with 2 gives 2, while a shell ended by a signal gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

namespace {

// The command line of a headless run whose trace and script are the files `traceName` and
// `scriptName` in `dir`.
std::string VantleCommand(const TempDir& dir, const std::string& script,
                          const std::string& extraArgs, const std::string& data,
                          const std::string& traceName, const std::string& scriptName) {
    auto tracePath = dir.path() / traceName;
    std::string command = std::string("'") + VANTLE_BINARY + "' --headless --data-dir '" +
                          (data.empty() ? (dir.path() / "data").string() : data) + "' --trace '" +
                          tracePath.string() + "'";
    if (!script.empty()) {
        auto scriptPath = dir.path() / scriptName;
        // The temporary stream closes at the end of this statement, so the whole script is on file
        // before the command that reads it starts.
        std::ofstream(scriptPath) << script;
        command += " --script '" + scriptPath.string() + "'";
    }
    // Paths are quoted but `extraArgs` is not, so that the shell splits "--ad reward_time=1" into
    // two arguments.
    return command + " " + extraArgs;
}

// A killed run may leave its last line cut short: the events before it are read.
void ReadTrace(const std::filesystem::path& path, RunResult& result) {
    std::ifstream trace(path);
    std::string line;
    while (std::getline(trace, line)) {
        // With exceptions off, a line that is not JSON comes back as a discarded value.
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded()) {
            break;
        }
        result.trace.push_back(std::move(event));
    }
}

}  // namespace

RunResult RunVantle(const TempDir& dir, const std::string& script, const std::string& extraArgs) {
    RunResult result =
        RunShell(VantleCommand(dir, script, extraArgs, "", "trace.jsonl", "script.txt"));
    ReadTrace(dir.path() / "trace.jsonl", result);
    return result;
}

StartedVantle::StartedVantle(const TempDir& dir, const std::string& script,
                             const std::string& extraArgs, const std::string& data,
                             const std::string& name)
    : output_(dir.path() / (name + ".out")), trace_(dir.path() / (name + ".jsonl")) {
    // exec: the shell becomes the game, so the pid is the game's own.
    const std::string command =
        "exec " + VantleCommand(dir, script, extraArgs, data, name + ".jsonl", name + ".txt") +
        " > '" + output_.string() + "' 2>&1";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid = -1;
    // On failure `pid_` stays -1, which the other methods take as "no process".
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        ADD_FAILURE() << "cannot start: " << command;
        return;
    }
    pid_ = pid;
}

StartedVantle::~StartedVantle() {
    if (pid_ > 0 && !reaped_) {
        Kill();
        waitpid(pid_, nullptr, 0);
    }
}

bool StartedVantle::Running() {
    if (pid_ <= 0 || reaped_) {
        return false;
    }
    // With WNOHANG the call returns 0 while the child runs. Once it returns the pid, the status
    // has been collected, and Finish must use the stored one.
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
        reaped_ = true;
    }
    return !reaped_;
}

void StartedVantle::Kill() {
    // A collected pid may be given to another process, so it must not be signalled.
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
    }
}

RunResult StartedVantle::Finish() {
    RunResult result;
    if (pid_ > 0 && !reaped_ && waitpid(pid_, &status_, 0) == pid_) {
        reaped_ = true;
    }
    result.exitCode = reaped_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    std::ifstream output(output_);
    std::stringstream text;
    text << output.rdbuf();
    result.output = text.str();
    ReadTrace(trace_, result);
    return result;
}

}  // namespace scenario_test
