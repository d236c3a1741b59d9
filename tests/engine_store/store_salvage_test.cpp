// What the store keeps of a damaged or unwritable file: every entry that can still be read.
#include "engine/core/trace.h"
#include "engine/store/key_value_store.h"
#include "temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::KeyValueStore;

constexpr int kEntries = 500;

void FillStore(const std::string& path) {
    KeyValueStore store(path);
    for (int i = 0; i < kEntries; ++i) {
        store.SetString(fmt::format("key{:03}", i),
                        std::string(100, static_cast<char>('a' + i % 26)));
    }
    store.SetInt("CoinAmount", 250);
}

std::vector<std::string> Logs(const std::function<void()>& run) {
    std::vector<std::string> logs;
    int id = engine::Trace::AddListener([&](const engine::TraceFields& e) {
        if (e["type"] == "log") {
            logs.push_back(e["message"].get<std::string>());
        }
    });
    run();
    engine::Trace::RemoveListener(id);
    return logs;
}

int CountKept(const KeyValueStore& store) {
    int kept = 0;
    for (int i = 0; i < kEntries; ++i) {
        kept += store.HasKey(fmt::format("key{:03}", i)) ? 1 : 0;
    }
    return kept;
}

TEST(StoreSalvage, ACorruptedPageLosesOnlyTheEntriesOnIt) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    FillStore(path);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096 * 6);  // a leaf page in the middle of the entries
        const std::string garbage(4096, '\x5a');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    int kept = 0;
    auto logs = Logs([&] {
        KeyValueStore store(path);
        EXPECT_TRUE(store.persistent());
        kept = CountKept(store);
        EXPECT_EQ(store.GetInt("CoinAmount"), 250);
        EXPECT_EQ(store.GetString("key000"), std::string(100, 'a'));
    });
    EXPECT_GT(kept, kEntries * 8 / 10) << "most entries are saved";
    EXPECT_LT(kept, kEntries);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], testing::HasSubstr(fmt::format("{} entries were saved", kept + 1)));
    EXPECT_THAT(logs[0], testing::HasSubstr("kept as"));
    EXPECT_EQ(CountKept(KeyValueStore(path)), kept) << "the saved entries are in the new file";
}

TEST(StoreSalvage, ADamagedStoresLogLineQuotesItsFirstProblemsAndSaysHowManyThereAre) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    FillStore(path);
    {
        // Zeroes the cell pointers of a leaf page: the integrity check finds dozens of bad cells.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096 * 6 + 8);
        const std::string zeros(200, '\0');
        file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    auto logs = Logs([&] { KeyValueStore store(path); });
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], testing::ContainsRegex("integrity check: [^;]+; [^;]+; [^;]+; and [0-9]+ "
                                                "more \\([0-9]+ problems in all\\)"));
    EXPECT_LT(logs[0].size(), 600u) << logs[0];
}

// A file whose keys are out of order passes SQLite's quick check, yet a lookup there misses an
// entry it holds, and a write to that key is then lost to the next lookup: such a file is kept
// aside and its entries copied like any other damaged one.
TEST(StoreSalvage, AFileWhoseKeysAreOutOfOrderIsRecovered) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    {
        KeyValueStore store(path);
        store.SetString("alpha_key", "first");
        store.SetString("beta_key", "second");
        store.SetString("gamma_key", "third");
    }
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::size_t at = bytes.find("beta_key");
        ASSERT_NE(at, std::string::npos);
        file.seekp(static_cast<std::streamoff>(at));
        file.write("zeta", 4);  // "zeta_key" now sorts between "alpha_key" and "gamma_key"
    }
    auto logs = Logs([&] {
        KeyValueStore store(path);
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.GetString("gamma_key"), "third");
        EXPECT_EQ(store.GetString("zeta_key"), "second");
        store.SetString("gamma_key", "changed");
        EXPECT_EQ(store.GetString("gamma_key"), "changed");
    });
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], testing::HasSubstr("kept as"));
    KeyValueStore again(path);
    EXPECT_EQ(again.GetString("gamma_key"), "changed");
    EXPECT_EQ(again.GetString("alpha_key"), "first");
}

// Runs `body` in a child process as a user without write access to the test's folder (the tests
// may run as root, who can write anywhere); returns its exit code.
int AsAnotherUser(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(100);
        }
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StoreSalvage, AStoreThatCannotBeWrittenIsReadIntoMemoryWithOneWarning) {
    if (getuid() != 0) {
        GTEST_SKIP() << "needs root to hand the files to another user";
    }
    TempFolder folder;
    const std::string path = folder.File("store.db");
    FillStore(path);
    chmod(folder.path().c_str(), 0755);  // the other user may read, not write
    chmod(path.c_str(), 0644);
    for (bool folderWritable : {false, true}) {
        SCOPED_TRACE(folderWritable ? "a read-only file" : "a read-only folder");
        if (folderWritable) {
            chmod(folder.path().c_str(), 0777);
        }
        int code = AsAnotherUser([&] {
            std::vector<std::string> logs;
            int kept = -1;
            bool persistent = true;
            int coins = 0;
            logs = Logs([&] {
                KeyValueStore store(path);
                persistent = store.persistent();
                kept = CountKept(store);
                store.SetInt("CoinAmount", 9);  // kept in memory: no throw
                coins = store.GetInt("CoinAmount");
            });
            if (persistent)
                return 1;
            if (kept != kEntries)
                return 2;
            if (coins != 9)
                return 3;
            if (logs.size() != 1 ||
                logs[0].find("changes are kept in memory") == std::string::npos ||
                logs[0].find("501 entries were read") == std::string::npos) {
                return 4;
            }
            return 0;
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(KeyValueStore(path).GetInt("CoinAmount"), 250) << "the file is left alone";
    }
}

}  // namespace
