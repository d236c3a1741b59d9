// How writes reach the file: one commit per write or per transaction scope, and what a commit that
// cannot be made (another connection holds the lock) does: nothing is lost, the log says so once
// per key, and the store catches up.
#include "engine/core/trace.h"
#include "engine/store/key_value_store.h"
#include "engine/store/store_open.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::KeyValueStore;
using engine::StoreTransaction;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The trace events of the store and its warnings while alive.
class Recorder {
  public:
    // The listener captures `this` and fills the vectors directly, so the recorder has to stay at
    // one address; copying is deleted for that reason. `id_` is declared after the vectors, which
    // are therefore constructed before AddListener runs in its initialiser.
    Recorder()
        : id_(engine::Trace::AddListener([this](const engine::TraceFields& e) {
              if (e["type"] == "store") {
                  commits.push_back(e["commit"].get<std::int64_t>());
                  keys.push_back(e["key"].get<std::string>());
              } else if (e["type"] == "store_failed") {
                  failures.push_back(e["reason"].get<std::string>());
              } else if (e["type"] == "log") {
                  logs.push_back(e["level"].get<std::string>() + ": " +
                                 e["message"].get<std::string>());
              }
          })) {}
    // Runs before the members are destroyed, so no event can arrive for vectors that are already
    // gone.
    ~Recorder() { engine::Trace::RemoveListener(id_); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Runs parallel to `keys`: entry i of both comes from the same "store" event, so entries saved
    // together repeat the same number.
    std::vector<std::int64_t> commits;  // the commit of each saved entry
    std::vector<std::string> keys;
    // One reason for each failed try to commit, not for each key.
    std::vector<std::string> failures;
    // Level and message joined as "warning: The store ...", so one substring can check both.
    std::vector<std::string> logs;

  private:
    int id_;
};

// Another connection on the same file, as the sqlite3 shell or a backup tool would open it.
class OtherConnection {
  public:
    // Without SQLITE_OPEN_CREATE a missing file is not created, so a KeyValueStore must have made
    // the file first.
    explicit OtherConnection(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OtherConnection() { sqlite3_close(db_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. Until Release
    // the store's commits meet "database is locked". The 0 compared with is SQLITE_OK.
    bool Hold() { return sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == 0; }
    // Ends the empty transaction: the lock goes and the file's content is unchanged.
    void Release() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }
    // What the file holds under `key` as this connection sees it; -1 when nothing.
    int Saved(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM entries WHERE key = ?1", -1, &statement,
                           nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const int value =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        // Finalizing also ends the read, so this connection keeps no lock that could hinder the
        // store's next commit, and sqlite3_close finds no open statement.
        sqlite3_finalize(statement);
        return value;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Three saved entries but two commits are expected: "first_boot" alone gets number n, then both
// keys of the scope get n + 1.
TEST(StoreCommit, AScopeCommitsItsWritesAndThoseOfInnerScopesAsOne) {
    TempFolder folder;
    KeyValueStore store(folder.File("store.db"));
    OtherConnection other(folder.File("store.db"));
    Recorder recorder;
    store.SetInt("first_boot", 0);
    {
        StoreTransaction purchase(store);
        store.SetInt("CoinAmount", 50);
        {
            // The end of this inner scope must not commit; the checks after it still find the file
            // without the values.
            StoreTransaction unlock(store);
            store.SetString("role_unlock", "{\"value\":[\"mint\"]}");
            store.SetInt("CoinAmount", 40);  // a key written twice is saved once, as last written
        }
        EXPECT_EQ(store.GetInt("CoinAmount"), 40) << "the store answers what was written";
        EXPECT_TRUE(store.HasKey("role_unlock"));
        // Asked through a second connection, because the store itself already answers 40 from what
        // it holds.
        EXPECT_EQ(other.Saved("CoinAmount"), -1) << "nothing reaches the file before the end";
        // Three writes were made in the scope, but CoinAmount counts once.
        EXPECT_EQ(store.unsavedCount(), 2u);
    }
    EXPECT_EQ(other.Saved("CoinAmount"), 40);
    EXPECT_EQ(store.unsavedCount(), 0u);
    // CoinAmount comes before role_unlock although it was rewritten after it: the first change to
    // a key fixes its place.
    EXPECT_THAT(recorder.keys, ElementsAre("first_boot", "CoinAmount", "role_unlock"));
    ASSERT_EQ(recorder.commits.size(), 3u);
    EXPECT_EQ(recorder.commits[1], recorder.commits[0] + 1);
    EXPECT_EQ(recorder.commits[2], recorder.commits[1]) << "one commit for the scope";
}

// The scope's destructor commits while the exception unwinds the stack. A scope groups writes and
// offers no rollback, so code that throws halfway still leaves its earlier writes in the file.
TEST(StoreCommit, AScopeLeftByAnErrorStillSavesWhatWasWritten) {
    TempFolder folder;
    KeyValueStore store(folder.File("store.db"));
    try {
        StoreTransaction scope(store);
        store.SetInt("CoinAmount", 100);
        throw std::runtime_error("a step after the write failed");
    } catch (const std::runtime_error&) {
    }
    OtherConnection other(folder.File("store.db"));
    EXPECT_EQ(other.Saved("CoinAmount"), 100) << "the held value is the truth";
}

// The 300 ms hold is well inside the roughly two seconds a commit waits, so SetInt returns late
// but with the value saved and no failure reported.
TEST(StoreCommit, ALockHeldBrieflyIsWaitedFor) {
    TempFolder folder;
    KeyValueStore store(folder.File("store.db"));
    store.SetInt("CoinAmount", 0);
    OtherConnection other(folder.File("store.db"));
    ASSERT_TRUE(other.Hold());
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Release();
    });
    Recorder recorder;
    store.SetInt("CoinAmount", 100);  // waits for the release
    // Joined before Saved uses the connection again and before `other`, which the thread holds by
    // reference, is destroyed.
    release.join();
    EXPECT_TRUE(recorder.failures.empty());
    EXPECT_EQ(store.unsavedCount(), 0u);
    EXPECT_EQ(other.Saved("CoinAmount"), 100);
}

// Follows the store through failing and recovering. The scope's end fails for two keys, the next
// two writes and CatchUp fail at once, and after the release a single commit saves everything.
TEST(StoreCommit, ALockHeldLongerKeepsTheValuesWarnsOncePerKeyAndCatchesUpWhenItIsGone) {
    TempFolder folder;
    KeyValueStore store(folder.File("store.db"));
    store.SetInt("CoinAmount", 0);
    OtherConnection other(folder.File("store.db"));
    ASSERT_TRUE(other.Hold());
    // Created after the first SetInt, so that write's commit is not among the recorded keys.
    Recorder recorder;
    {
        StoreTransaction win(store);
        store.SetInt("CoinAmount", 100);
        store.SetInt("level_id", 2);
    }  // waits about two seconds, then gives up
    EXPECT_EQ(store.GetInt("CoinAmount"), 100) << "answered from memory";
    EXPECT_EQ(store.unsavedCount(), 2u);
    store.SetInt("CoinAmount", 300);  // tried again at once, without waiting
    store.SetString("role_select", "mint");
    EXPECT_FALSE(store.CatchUp());
    // The four tries are the scope's end, the CoinAmount write, the role_select write and CatchUp.
    EXPECT_EQ(recorder.failures.size(), 4u);
    EXPECT_THAT(recorder.failures[0], HasSubstr("locked"));
    // The scope's failure warns for CoinAmount and level_id, and the role_select write for its own
    // key. The second failure of CoinAmount adds a reason to `failures` but no log line.
    ASSERT_EQ(recorder.logs.size(), 3u) << "one warning per key, however many tries";
    EXPECT_THAT(recorder.logs[0], HasSubstr("warning: The store"));
    EXPECT_THAT(recorder.logs[0], HasSubstr("'CoinAmount' (database is locked)"));
    EXPECT_THAT(recorder.logs[1], HasSubstr("'level_id'"));
    EXPECT_THAT(recorder.logs[2], HasSubstr("'role_select'"));

    other.Release();
    EXPECT_TRUE(store.CatchUp());
    EXPECT_EQ(store.unsavedCount(), 0u);
    EXPECT_EQ(other.Saved("CoinAmount"), 300);
    EXPECT_EQ(other.Saved("level_id"), 2);
    EXPECT_THAT(recorder.logs.back(), HasSubstr("caught up: 3 values saved"));
    // Failed tries report no "store" event, so each key appears once. CoinAmount keeps first place
    // despite its later change to 300.
    EXPECT_THAT(recorder.keys, ElementsAre("CoinAmount", "level_id", "role_select"))
        << "saved together, in the order of their first change";
}

TEST(StoreCommit, AStoreThatClosesWhileBehindTriesOnceMoreAndSaysWhatItLost) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    // This temporary store creates the file and closes it at the end of the statement, ready for
    // the other connection to open.
    KeyValueStore(path).SetInt("CoinAmount", 0);
    OtherConnection other(path);
    {
        KeyValueStore store(path);
        ASSERT_TRUE(other.Hold());
        store.SetInt("CoinAmount", 100);
        store.SetInt("level_id", 2);
        // Releasing the lock alone saves nothing: both values stay unsaved until something tries
        // again, here the store's destructor.
        other.Release();
        ASSERT_EQ(store.unsavedCount(), 2u);
    }  // the last try succeeds
    EXPECT_EQ(other.Saved("CoinAmount"), 100);
    EXPECT_EQ(other.Saved("level_id"), 2);

    // Declared outside the block so that it outlives the store and hears what its destructor logs.
    Recorder recorder;
    {
        KeyValueStore store(path);
        // Now the lock outlasts the store, so the last try in the destructor fails as well. The
        // file keeps 100 from the first half, and 200 is lost with a log line naming its key.
        ASSERT_TRUE(other.Hold());
        store.SetInt("CoinAmount", 200);
    }
    other.Release();
    EXPECT_EQ(other.Saved("CoinAmount"), 100);
    EXPECT_THAT(recorder.logs.back(),
                HasSubstr("closes with 1 values it could not save: CoinAmount"));
}

// The "*** in database" heading is dropped and at most three problems are quoted. Five problems
// give three quotes and "2 more", while exactly three give no tail. A report without the heading
// keeps its first line.
TEST(StoreOpen, ADamagedStoresReportQuotesItsFirstProblemsAndCountsTheRest) {
    struct Case {
        const char* report;
        const char* summary;
    };
    const Case cases[] = {
        {"*** in database main ***\nPage 5: never used", "Page 5: never used"},
        {"*** in database main ***\nA\nB\nC", "A; B; C"},
        {"*** in database main ***\nA\nB\nC\nD\nE", "A; B; C; and 2 more (5 problems in all)"},
        {"row 3 missing from index\nrow 4 missing from index",
         "row 3 missing from index; row 4 missing from index"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::store_open::SummariseCheck(c.report), c.summary) << c.report;
    }
}

}  // namespace
