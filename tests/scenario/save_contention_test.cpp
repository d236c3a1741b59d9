// The saves when something else holds the folder while the game plays: a lock on the store from a
// second connection (a backup tool, the sqlite3 shell), a disk that fills, a second game.
#include <gtest/gtest.h>

#include "run_vantle.h"
#include "save_state.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace scenario_test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A second connection on the game's store file.
class SecondConnection {
  public:
    explicit SecondConnection(const std::filesystem::path& store) {
        sqlite3_open_v2(store.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db_, 10000);
    }
    ~SecondConnection() { sqlite3_close(db_); }
    SecondConnection(const SecondConnection&) = delete;
    SecondConnection& operator=(const SecondConnection&) = delete;

    // The integer saved under `key`, or `fallback`.
    int Int(const std::string& key, int fallback) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM entries WHERE key = ?1", -1, &statement,
                           nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const int value = statement != nullptr && sqlite3_step(statement) == SQLITE_ROW
                              ? sqlite3_column_int(statement, 0)
                              : fallback;
        sqlite3_finalize(statement);
        return value;
    }
    // Holds the write lock until Release, as a write transaction does.
    bool Hold() { return sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == 0; }
    void Release() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }

  private:
    sqlite3* db_ = nullptr;
};

// Waits until the game has saved its first level's start (the first-game flag cleared): the
// moment each test acts on the folder. False after a long while without it.
bool WaitForFirstLevel(const std::filesystem::path& data) {
    const auto deadline = Clock::now() + 60s;
    while (Clock::now() < deadline) {
        if (std::filesystem::exists(data / "store.db")) {
            SecondConnection reader(data / "store.db");
            if (reader.Int("first_game", 1) == 0) {
                return true;
            }
        }
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

int WarningsNaming(const RunResult& r, const std::string& key) {
    int n = 0;
    for (const auto& e : r.Events("log")) {
        const std::string message = e["message"];
        n += e["level"] == "warning" && message.find("'" + key + "'") != std::string::npos ? 1 : 0;
    }
    return n;
}

bool Logged(const RunResult& r, const std::string& part) {
    for (const auto& e : r.Events("log")) {
        if (e["message"].get<std::string>().find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Plays level 1 to its win and presses Next; `wait-real` lets the test act first, and keeps the
// game running on the wall clock afterwards.
std::string WinThenNext(double beforeDraw, double afterwards) {
    return fmt::format(
        "wait 1\nclick LevelEntrance\nwait-real {}\ndraw-hint\nwait 7\n"
        "expect text UIWin.m_CoinText 100\nclick UIWin.m_Next\nwait 0.5\n"
        "expect text LevelLabel \"Level 2\"\nwait-real {}\n",
        beforeDraw, afterwards);
}

void HoldTheStoreDuringTheWin(double holdSeconds) {
    TempDir dir;
    const auto data = dir.path() / "data";
    // The win comes a moment after the hold begins: late enough for the hold to be in place on a
    // busy machine, early enough to meet it.
    StartedVantle game(dir, WinThenNext(std::min(holdSeconds - 0.1, 1.0), holdSeconds + 2.5));
    ASSERT_TRUE(WaitForFirstLevel(data));
    {
        SecondConnection holder(data / "store.db");
        ASSERT_TRUE(holder.Hold());
        std::this_thread::sleep_for(std::chrono::duration<double>(holdSeconds));
        EXPECT_EQ(holder.Int("CoinAmount", 0), 0) << "the win cannot be saved while held";
        holder.Release();
    }
    const RunResult r = game.Finish();
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(test_support::FieldOfEach(r.trace, "level", "id"),
              (std::vector<std::string>{"1", "2"}))
        << "Next worked while the store was held";
    const SaveState saved = ReadSave(data);
    ASSERT_FALSE(r.Events("coins").empty());
    EXPECT_EQ(saved.coins, r.Events("coins").back()["amount"]);
    EXPECT_EQ(saved.coins, 100);
    EXPECT_EQ(saved.level, 2);
    if (holdSeconds < 2.0) {
        EXPECT_TRUE(r.Events("store_failed").empty()) << "a short hold is waited for";
    } else {
        EXPECT_FALSE(r.Events("store_failed").empty());
        EXPECT_EQ(WarningsNaming(r, "CoinAmount"), 1);
        EXPECT_EQ(WarningsNaming(r, "level_id"), 1);
        EXPECT_TRUE(Logged(r, "caught up"));
    }
}

TEST(SaveContention, AStoreHeldForAFewTenthsIsWaitedFor) {
    HoldTheStoreDuringTheWin(0.3);
}

TEST(SaveContention, AStoreHeldForTenSecondsKeepsThePlayGoingAndCatchesUpAfter) {
    HoldTheStoreDuringTheWin(10.0);
}

// A small filesystem of its own, mounted for the test where it may mount (as root), else absent.
class SmallFilesystem {
  public:
    explicit SmallFilesystem(const std::filesystem::path& where) : where_(where) {
        std::filesystem::create_directories(where_);
        const std::string command =
            fmt::format("mount -t tmpfs -o size=1m tmpfs '{}' 2>&1", where_.string());
        mounted_ = RunShell(command).exitCode == 0;
    }
    ~SmallFilesystem() {
        if (mounted_) {
            RunShell(fmt::format("umount -l '{}'", where_.string()));
        }
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;
    bool mounted() const { return mounted_; }

    // Fills what is left with one file; Free removes it.
    void Fill() {
        std::FILE* file = std::fopen((where_ / "filler").c_str(), "wb");
        const std::string block(4096, 'x');
        while (file != nullptr &&
               std::fwrite(block.data(), 1, block.size(), file) == block.size() &&
               std::fflush(file) == 0) {
        }
        if (file != nullptr) {
            std::fclose(file);
        }
    }
    void Free() { std::filesystem::remove(where_ / "filler"); }

  private:
    std::filesystem::path where_;
    bool mounted_ = false;
};

TEST(SaveContention, ADiskThatFillsDuringPlayWarnsOncePerKeyAndCatchesUpWhenThereIsRoom) {
    TempDir dir;
    SmallFilesystem disk(dir.path() / "disk");
    if (!disk.mounted()) {
        GTEST_SKIP() << "a small filesystem cannot be mounted here (needs root and the right to "
                        "mount): the full-disk case is not tried";
    }
    const auto data = dir.path() / "disk" / "data";
    StartedVantle game(dir,
                       "wait 1\nclick LevelEntrance\nwait-real 1\ndraw-hint\nwait 7\n"
                       "click UIWin.m_Next\nwait 0.5\nclick PauseButton\nwait 0.3\n"
                       "click UIPause.m_MusicBtn\nclick UIPause.m_Close\nwait 0.3\n"
                       "wait-real 5\n",
                       "", data.string());
    ASSERT_TRUE(WaitForFirstLevel(data));
    disk.Fill();
    std::this_thread::sleep_for(3s);  // the win and the music switch meet the full disk
    disk.Free();
    const RunResult r = game.Finish();
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Events("store_failed").empty());
    for (const char* key : {"CoinAmount", "level_id", "setting_music"}) {
        EXPECT_EQ(WarningsNaming(r, key), 1) << key;
    }
    EXPECT_TRUE(Logged(r, "caught up"));
    const SaveState saved = ReadSave(data);
    EXPECT_EQ(saved.coins, 100);
    EXPECT_EQ(saved.level, 2);
    EXPECT_FALSE(saved.music);
    SecondConnection reader(data / "store.db");
    EXPECT_EQ(reader.Int("first_boot", 1), 0) << "what was saved before is kept";
    EXPECT_EQ(reader.Int("first_game", 1), 0);
}

TEST(SaveContention, ASecondGameOnAHeldFolderExitsAtOnceAndTheFirstPlaysOn) {
    TempDir dir;
    const auto data = dir.path() / "data";
    StartedVantle first(dir, WinThenNext(2.0, 0.1), "", "", "first");
    ASSERT_TRUE(WaitForFirstLevel(data));
    const auto started = Clock::now();
    StartedVantle second(dir, "wait 1\nclick LevelEntrance\n", "", "", "second");
    const RunResult refused = second.Finish();
    const double took = std::chrono::duration<double>(Clock::now() - started).count();
    EXPECT_TRUE(first.Running()) << "the second ended while the first still played";
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_NE(refused.output.find("another game is already running on the save folder '" +
                                  data.string() + "'"),
              std::string::npos)
        << refused.output;
    RecordProperty("second_game_seconds", fmt::format("{:.3f}", took));

    const RunResult played = first.Finish();
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_TRUE(played.Events("store_failed").empty());
    EXPECT_EQ(ReadSave(data).level, 2);

    // A game that dies holding the folder does not keep the next one out.
    StartedVantle crashed(
        dir, "wait 1\nclick SettingButton\nwait 0.5\nclick UISetting.m_Vibrate\nwait-real 30\n", "",
        "", "crashed");
    for (const auto deadline = Clock::now() + 60s;
         Clock::now() < deadline &&
         SecondConnection(data / "store.db").Int("setting_vibrate", 1);) {
        std::this_thread::sleep_for(1ms);
    }
    crashed.Kill();
    crashed.Finish();
    EXPECT_EQ(RunVantle(dir, "wait 1\n").exitCode, 0);
}

}  // namespace
}  // namespace scenario_test
