#include "engine/store/store_open.h"

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "engine/store/store_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace engine::store_open {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kLookup = "SELECT kind, value FROM entries WHERE key = ?1";
constexpr const char* kWrite =
    "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

struct OpenAttempt {
    Connection connection;
    bool ok = false;
    bool brokenFile = false;  // the file is there but is not a readable store
    std::string reason;
};

// Every row's first column, one row a line: the integrity check reports a problem a row, and a row
// may itself hold several lines.
bool QueryAllText(sqlite3* db, const char* sql, std::string& answer, sqlite::Failure& failure) {
    sqlite::Statement statement;
    if (!sqlite::Prepare(db, sql, statement, failure)) {
        return false;
    }
    sqlite::Statement::Use use(statement);
    answer.clear();
    int rc = SQLITE_ROW;
    while ((rc = use.Step()) == SQLITE_ROW) {
        answer += (answer.empty() ? "" : "\n") + use.ColumnText(0);
    }
    if (rc != SQLITE_DONE) {
        failure = sqlite::LastFailure(db, rc);
        return false;
    }
    return true;
}

bool IsBrokenFileCode(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

OpenAttempt Fail(OpenAttempt attempt, const sqlite::Failure& failure, bool brokenFile) {
    attempt.brokenFile = brokenFile || IsBrokenFileCode(failure.code);
    attempt.reason = failure.message;
    return attempt;
}

bool PrepareStatements(sqlite3* db, Connection& connection, sqlite::Failure& failure) {
    return sqlite::Prepare(db, kLookup, connection.lookup, failure) &&
           sqlite::Prepare(db, kWrite, connection.write, failure);
}

// Checks the file before anything is written to it, so that a file found broken is kept aside
// exactly as it was.
OpenAttempt TryOpen(const std::string& path) {
    OpenAttempt attempt;
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    attempt.connection.db.reset(raw);  // a failed open still hands back a handle to close
    sqlite3* db = raw;
    sqlite::Failure failure;
    if (rc != SQLITE_OK) {
        return Fail(std::move(attempt), sqlite::LastFailure(db, rc), false);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Closing must not fold a log into a file that is about to be refused.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite quietly opens a file it may not write read-only; every write would then fail.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return Fail(std::move(attempt), {SQLITE_READONLY, "the file cannot be written"}, false);
    }

    std::string answer;
    // The full check, not the quick one: only it finds keys out of order, and in a file whose
    // keys are out of order a lookup misses what a write has just put there. A few dozen small
    // entries take no time either way.
    if (!QueryAllText(db, "PRAGMA integrity_check", answer, failure)) {
        return Fail(std::move(attempt), failure, false);
    }
    if (answer != "ok") {
        return Fail(std::move(attempt),
                    {SQLITE_CORRUPT, "integrity check: " + SummariseCheck(answer)}, true);
    }
    if (!sqlite::QueryText(
            db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'entries'", answer,
            failure)) {
        return Fail(std::move(attempt), failure, false);
    }
    const bool hasTable = !answer.empty();
    // A table of that name on which these do not compile: the file holds some other layout.
    if (hasTable && !PrepareStatements(db, attempt.connection, failure)) {
        return Fail(std::move(attempt), failure, failure.code == SQLITE_ERROR);
    }

    if (!sqlite::QueryText(db, "PRAGMA journal_mode=WAL", answer, failure)) {
        return Fail(std::move(attempt), failure, false);
    }
    if (answer != "wal" && path != kMemoryPath) {
        Log::Warning(
            fmt::format("The store '{}' runs in journal mode '{}' instead of WAL.", path, answer));
    }
    if (!sqlite::Execute(db, "PRAGMA synchronous=NORMAL", failure)) {
        return Fail(std::move(attempt), failure, false);
    }
    if (!hasTable && (!sqlite::Execute(db, kCreateTable, failure) ||
                      !PrepareStatements(db, attempt.connection, failure))) {
        return Fail(std::move(attempt), failure, false);
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    attempt.ok = true;
    return attempt;
}

// One entry as stored, whatever its kind.
struct StoredEntry {
    std::string key;
    std::int64_t kind = 0;
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;
};

struct Salvage {
    std::vector<StoredEntry> entries;
    std::optional<std::int64_t> total;  // how many the file held, when it can still tell
};

// The path as an SQLite file URI, so that it can be opened with parameters.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri.push_back(ch);
        } else {
            uri += fmt::format("%{:02X}", c);
        }
    }
    return uri + "?immutable=1";
}

// Reads every entry that can still be read from the file at `path`, which is never written:
// forward in key order up to the first unreadable page, then backward from the last key to the
// first unreadable page, so one damaged page loses only the entries on it.
Salvage ReadWhatRemains(const std::string& path) {
    Salvage salvage;
    sqlite3* raw = nullptr;
    sqlite3_open_v2(FileUri(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite::ConnectionHandle db(raw);
    if (db == nullptr || sqlite3_errcode(raw) != SQLITE_OK) {
        return salvage;
    }
    sqlite::Failure failure;
    std::string count;
    // The count fails at a damaged page: then how many were lost is not known.
    if (sqlite::QueryText(raw, "SELECT count(*) FROM entries", count, failure)) {
        salvage.total = std::strtoll(count.c_str(), nullptr, 10);
    }
    auto scan = [&](const char* sql, const std::string* stopAt) {
        sqlite::Statement statement;
        if (!sqlite::Prepare(raw, sql, statement, failure)) {
            return;
        }
        sqlite::Statement::Use use(statement);
        while (use.Step() == SQLITE_ROW) {
            StoredEntry entry;
            entry.key = use.ColumnText(0);
            if (stopAt != nullptr && entry.key <= *stopAt) {
                return;
            }
            entry.kind = use.ColumnInt(1);
            entry.type = use.ColumnType(2);
            entry.integer = use.ColumnInt(2);
            entry.real = use.ColumnDouble(2);
            entry.text = use.ColumnText(2);
            salvage.entries.push_back(std::move(entry));
        }
    };
    scan("SELECT key, kind, value FROM entries ORDER BY key", nullptr);
    const std::size_t forward = salvage.entries.size();
    std::string lastForward = forward > 0 ? salvage.entries.back().key : std::string();
    scan("SELECT key, kind, value FROM entries ORDER BY key DESC",
         forward > 0 ? &lastForward : nullptr);
    return salvage;
}

// Writes `entries` into the new store in one transaction; false when that fails.
bool WriteEntries(Connection& connection, const std::vector<StoredEntry>& entries) {
    sqlite::Failure failure;
    sqlite3* db = connection.db.get();
    if (!sqlite::Execute(db, "BEGIN", failure)) {
        return false;
    }
    for (const StoredEntry& entry : entries) {
        sqlite::Statement::Use use(connection.write);
        use.Bind(1, entry.key);
        use.Bind(2, entry.kind);
        switch (entry.type) {
            case SQLITE_INTEGER:
                use.Bind(3, entry.integer);
                break;
            case SQLITE_FLOAT:
                use.Bind(3, entry.real);
                break;
            case SQLITE_NULL:
                use.BindNull(3);
                break;
            default:
                use.Bind(3, std::string_view(entry.text));
                break;
        }
        if (use.Step() != SQLITE_DONE) {
            sqlite::Execute(db, "ROLLBACK", failure);
            return false;
        }
    }
    return sqlite::Execute(db, "COMMIT", failure);
}

std::string LostText(const Salvage& salvage) {
    if (!salvage.total) {
        return "the entries on its damaged pages are lost";
    }
    const auto saved = static_cast<std::int64_t>(salvage.entries.size());
    return fmt::format("{} lost", std::max<std::int64_t>(0, *salvage.total - saved));
}

}  // namespace

Opened Open(const std::string& path) {
    OpenAttempt attempt = TryOpen(path);
    if (attempt.ok) {
        return {std::move(attempt.connection), path != kMemoryPath};
    }
    std::string reason = attempt.reason;
    if (attempt.brokenFile) {
        attempt.connection = {};  // let go of the file before it is renamed
        Salvage salvage = ReadWhatRemains(path);
        std::string error;
        const std::string aside = store_file::MoveAside(path, error);
        if (aside.empty()) {
            reason += "; " + error;
        } else {
            OpenAttempt fresh = TryOpen(path);
            if (fresh.ok) {
                const bool saved = WriteEntries(fresh.connection, salvage.entries);
                Log::Error(fmt::format(
                    "The store file '{}' cannot be read ({}); it was kept as '{}'. {} entries "
                    "were saved into a new store, {}.",
                    path, reason, aside, saved ? salvage.entries.size() : 0,
                    saved ? LostText(salvage) : "but writing them failed"));
                return {std::move(fresh.connection), true};
            }
            Log::Error(fmt::format("The store file '{}' cannot be read ({}); it was kept as '{}'.",
                                   path, reason, aside));
            reason = fresh.reason;
        }
    }
    OpenAttempt memory = TryOpen(kMemoryPath);
    if (!memory.ok) {
        throw StoreError("Cannot open an in-memory store: " + memory.reason);
    }
    // What the file holds is still the player's: read into memory when it can be read at all.
    std::error_code ec;
    Salvage salvage;
    if (!attempt.brokenFile && std::filesystem::is_regular_file(path, ec)) {
        salvage = ReadWhatRemains(path);
        WriteEntries(memory.connection, salvage.entries);
    }
    Log::Error(fmt::format(
        "The store file '{}' cannot be used ({}); {} entries were read from it and changes are "
        "kept in memory for this run only.",
        path, reason, salvage.entries.size()));
    return {std::move(memory.connection), false};
}

std::string SummariseCheck(const std::string& report) {
    constexpr std::size_t kQuoted = 3;
    std::vector<std::string> problems;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        // SQLite heads the problems of each attached database with its name.
        if (!line.empty() && !line.starts_with("*** ")) {
            problems.push_back(line);
        }
    }
    if (problems.empty()) {
        return report;
    }
    std::string text;
    for (std::size_t i = 0; i < std::min(problems.size(), kQuoted); ++i) {
        text += (i > 0 ? "; " : "") + problems[i];
    }
    if (problems.size() > kQuoted) {
        text += fmt::format("; and {} more ({} problems in all)", problems.size() - kQuoted,
                            problems.size());
    }
    return text;
}

}  // namespace engine::store_open
