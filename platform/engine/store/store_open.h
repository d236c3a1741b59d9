#pragma once
// Opening the store file, and what is done with one that cannot be used as it is: a file that
// fails SQLite's integrity check, or is not a store at all, is renamed aside with its log (never
// deleted) and every entry that can still be read from it is copied into a new file; a file that
// cannot be written is read into a store that lives in memory for the run. The log says which.

#include "engine/store/sqlite_db.h"

#include <string>

namespace engine::store_open {

// A connection to an open store with the two statements every use needs.
struct Connection {
    sqlite::ConnectionHandle db;  // declared first: closed after the statements are finalised
    sqlite::Statement lookup;     // ?1 key -> kind, value
    sqlite::Statement write;      // ?1 key, ?2 kind, ?3 value
};

struct Opened {
    Connection connection;
    bool persistent = false;  // false when the store only lives in memory
};

// How long a use of the store waits for a lock another connection holds (a second game, a backup,
// the sqlite3 shell) before it gives up.
inline constexpr int kBusyTimeoutMs = 2000;

// The path that keeps nothing.
inline constexpr const char* kMemoryPath = ":memory:";

// Opens or creates the store at `path`, recovering as above. Throws StoreError only when not even
// a store in memory can be made.
Opened Open(const std::string& path);

// The integrity check's problems for a log line: the first few, and how many there are in all.
std::string SummariseCheck(const std::string& report);

}  // namespace engine::store_open
