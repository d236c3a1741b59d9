// A writer process killed with SIGKILL at random moments must never lose a write that returned,
// nor leave a store that fails SQLite's integrity check.

#include "engine/store/key_value_store.h"
#include "temp_folder.h"
#include "tests/support/store_integrity.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 200;

struct Writer {
    pid_t pid = -1;
    int reports = -1;  // read end of the pipe the writer reports on
};

// Kills and reaps the child when a failed assertion leaves the run early.
struct ChildGuard {
    pid_t pid;
    ~ChildGuard() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

Writer StartWriter(const std::string& storePath) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec. dup2 clears close-on-exec.
        if (dup2(fds[1], 3) == 3) {
            execl(STORE_KILL_WRITER, STORE_KILL_WRITER, storePath.c_str(), nullptr);
        }
        _exit(127);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// The values a writer has reported so far on its pipe.
class Reports {
  public:
    explicit Reports(int fd, std::int32_t before) : fd_(fd), last_(before) {}
    ~Reports() { close(fd_); }
    Reports(const Reports&) = delete;
    Reports& operator=(const Reports&) = delete;

    std::int32_t last() const { return last_; }
    int count() const { return count_; }
    bool closed() const { return closed_; }

    // Reads until `deadline`, the pipe closes, or (with `untilFirst`) one value has come.
    void ReadUntil(Clock::time_point deadline, bool untilFirst = false) {
        while (!closed_ && !(untilFirst && count_ > 0)) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return;
            }
            ReadOnce(static_cast<int>(left.count()));
        }
    }
    void ReadToEnd() {
        while (!closed_) {
            ReadOnce(-1);
        }
    }

  private:
    void ReadOnce(int timeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) {
            return;
        }
        char buffer[4096];
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0) {
            closed_ = true;
            return;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
        const std::size_t whole = pending_.size() / sizeof last_ * sizeof last_;
        if (whole > 0) {
            std::memcpy(&last_, pending_.data() + whole - sizeof last_, sizeof last_);
            count_ += static_cast<int>(whole / sizeof last_);
            pending_.erase(0, whole);
        }
    }

    int fd_;
    std::int32_t last_;
    int count_ = 0;
    bool closed_ = false;
    std::string pending_;
};

TEST(KeyValueStoreKill, AKilledWriterLosesNoWriteThatReturned) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    const auto seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 8000);
    std::bernoulli_distribution killDuringStartup(0.2);

    std::int32_t stored = 0;
    int runsThatWrote = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        Writer writer = StartWriter(path);
        ASSERT_GT(writer.pid, 0);
        ChildGuard guard{writer.pid};

        Reports reports(writer.reports, stored);
        if (killDuringStartup(random)) {
            reports.ReadUntil(Clock::now() + std::chrono::microseconds(delayUs(random) / 4));
        } else {
            // Let it write for a random while after its first report.
            reports.ReadUntil(Clock::now() + std::chrono::seconds(20), true);
            ASSERT_GT(reports.count(), 0) << "the writer never reported";
            reports.ReadUntil(Clock::now() + std::chrono::microseconds(delayUs(random)));
        }
        ASSERT_FALSE(reports.closed()) << "the writer ended on its own";
        kill(writer.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer.pid, &status, 0), writer.pid);
        guard.pid = -1;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        reports.ReadToEnd();
        const std::int32_t lastReported = reports.last();

        if (lastReported > stored) {
            ++runsThatWrote;
        }
        {
            engine::KeyValueStore store(path);
            const std::int32_t value = store.GetInt("counter", 0);
            // Every returned write is there; at most the one in flight went further.
            ASSERT_GE(value, lastReported);
            ASSERT_LE(value, lastReported + 1);
            stored = value;
        }
        ASSERT_EQ(test_support::IntegrityCheck(path), "ok");
    }
    EXPECT_GT(runsThatWrote, kRuns / 2);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
    }
}

}  // namespace
