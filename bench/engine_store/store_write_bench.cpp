// One store write (a set of one int) against the same single-row upsert done straight on SQLite,
// with the same table, WAL mode and synchronous=NORMAL. The gap is what the store itself adds.

#include "engine/store/key_value_store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A temporary folder that lives as long as one benchmark call and is deleted with its contents. It
// can't be copied, since each copy would delete the same folder.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantle-store-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer, so pattern holds the real name afterwards.
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~BenchFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::string File(const char* name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

void StoreSetInt(benchmark::State& state) {
    BenchFolder folder;
    // Declared after folder, so it is destroyed before the folder is removed.
    engine::KeyValueStore store(folder.File("store.db"));
    std::int32_t value = 0;
    for (auto _ : state) {
        store.SetInt("CoinAmount", ++value);
    }
}
BENCHMARK(StoreSetInt);

void RawSqliteUpsert(benchmark::State& state) {
    BenchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open_v2(folder.File("raw.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    nullptr);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                 " WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    // Prepared once, so the loop times only binding, stepping and resetting. No transaction is
    // opened, so every upsert commits by itself.
    sqlite3_prepare_v2(db,
                       "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) "
                       "DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &upsert, nullptr);
    const std::string key = "CoinAmount";
    std::int64_t value = 0;
    for (auto _ : state) {
        // SQLITE_STATIC makes SQLite use the key's bytes without copying; key outlives the
        // statement.
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(upsert, 2, 1);
        sqlite3_bind_int64(upsert, 3, ++value);
        if (sqlite3_step(upsert) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        // A stepped statement must be reset before new values can be bound.
        sqlite3_reset(upsert);
    }
    // Finalize first: sqlite3_close refuses to close a connection that still has statements.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(RawSqliteUpsert);

}  // namespace

BENCHMARK_MAIN();
