/*
 * Keeps typed entries in a SQLite database and answers from memory whatever has not been committed
 * yet. A setter goes through Put into the unsaved list, and outside a transaction Put tries to
 * commit at once; a StoreTransaction raises a depth count, and the outermost one commits as it
 * ends. Commit writes the whole list in one SQLite transaction: success clears it, failure keeps
 * it for a later Put, CatchUp or the destructor. Getters look in the unsaved list first and then
 * in the file.
 */
#include "engine/store/key_value_store.h"

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/store/crash_point.h"
#include "engine/store/sqlite_db.h"
#include "engine/store/store_open.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
namespace {

// The type of an entry, stored beside it so that a read of another type answers the default
// whatever SQLite would convert.
enum class Kind : std::int64_t { Int = 1, Float = 2, Text = 3 };

using Stored = std::variant<std::int64_t, double, std::string>;

// An entry the store answers from memory until a commit has saved it.
struct Unsaved {
    std::string key;
    Kind kind;
    Stored value;
};

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Int:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::Text:
            return "string";
    }
    return "?";
}

// What a read of `kind` finds in an entry: its value, or nothing when the entry is of another
// kind.
template <class T>
const T* ValueOf(const Unsaved& entry, Kind kind) {
    return entry.kind == kind ? std::get_if<T>(&entry.value) : nullptr;
}

}  // namespace

struct KeyValueStore::Impl {
    std::string path;
    bool persistent = false;
    store_open::Connection connection;
    std::vector<Unsaved> unsaved;  // in the order of their first change since the last commit
    std::set<std::string, std::less<>> warned;  // keys whose failure the log has told
    // StoreTransaction objects now open on this store; Put leaves its entries in memory until the
    // count is back at 0.
    int transactionDepth = 0;
    bool behind = false;  // the last commit failed

    void Put(std::string_view key, Kind kind, Stored value);
    const Unsaved* FindUnsaved(std::string_view key) const;
    // Commits every unsaved entry in one transaction; false, keeping them, when that fails.
    bool Commit();
    bool WriteUnsaved(sqlite::Failure& failure);
    void ReportFailure(const std::string& reason);
    void ReportSaved(std::int64_t commit);
    // `read(use, fallback)` runs only when the file holds an entry of `kind` under the key.
    template <class T, class Reader>
    T Read(std::string_view key, Kind kind, T fallback, Reader read);
    [[noreturn]] void Throw(std::string_view action, std::string_view key) const;
};

// A key holds at most one unsaved entry: a second change replaces kind and value where the first
// one stands. Setting a=1, b=2, a=3 in a transaction leaves a=3, b=2, and a=1 is never written.
void KeyValueStore::Impl::Put(std::string_view key, Kind kind, Stored value) {
    auto found = std::find_if(unsaved.begin(), unsaved.end(),
                              [key](const Unsaved& entry) { return entry.key == key; });
    if (found != unsaved.end()) {
        found->kind = kind;
        found->value = std::move(value);
    } else {
        unsaved.push_back({std::string(key), kind, std::move(value)});
    }
    // The result can be dropped: after a failure the entry stays in `unsaved`, where reads find it
    // and the next commit picks it up.
    if (transactionDepth == 0) {
        Commit();
    }
}

const Unsaved* KeyValueStore::Impl::FindUnsaved(std::string_view key) const {
    auto found = std::find_if(unsaved.begin(), unsaved.end(),
                              [key](const Unsaved& entry) { return entry.key == key; });
    // Points into the vector, so it is good only until the next Put or commit.
    return found != unsaved.end() ? &*found : nullptr;
}

// Runs inside the transaction that Commit has opened and stops at the first entry that fails. Rows
// written before it are undone by Commit's rollback, and `unsaved` is left as it was, so the whole
// list can be tried again.
bool KeyValueStore::Impl::WriteUnsaved(sqlite::Failure& failure) {
    sqlite3* db = connection.db.get();
    for (const Unsaved& entry : unsaved) {
        sqlite::Statement::Use use(connection.write);
        use.Bind(1, entry.key);
        use.Bind(2, static_cast<std::int64_t>(entry.kind));
        std::visit([&use](const auto& value) { use.Bind(3, value); }, entry.value);
        const int rc = use.Step();
        if (rc != SQLITE_DONE) {
            // Taken here because the rollback that follows would replace SQLite's current error.
            failure = sqlite::LastFailure(db, rc);
            return false;
        }
    }
    return true;
}

bool KeyValueStore::Impl::Commit() {
    // An empty list counts as saved. It opens no transaction and uses up no commit number.
    if (unsaved.empty()) {
        return true;
    }
    sqlite3* db = connection.db.get();
    // Once behind, a try does not hold the game up waiting for a lock that may last.
    sqlite3_busy_timeout(db, behind ? 0 : store_open::kBusyTimeoutMs);
    sqlite::Failure failure;
    // IMMEDIATE takes the write lock first, so a busy store fails before anything is written.
    bool ok = sqlite::Execute(db, "BEGIN IMMEDIATE", failure) && WriteUnsaved(failure);
    std::int64_t commit = 0;
    if (ok) {
        // Reached only when every entry has been written, so a try that fails on a busy store
        // takes no number, while one whose COMMIT fails has used one.
        commit = crash_point::BeforeCommit();
        ok = sqlite::Execute(db, "COMMIT", failure);
    }
    if (!ok) {
        // Autocommit is off only while a transaction is open. A failed BEGIN opened none, and
        // SQLite ends the transaction itself on some errors, so ROLLBACK is sent only when there
        // is something to roll back. Its own failure goes to `ignored`, which keeps the first
        // reason for the report.
        if (sqlite3_get_autocommit(db) == 0) {
            sqlite::Failure ignored;
            sqlite::Execute(db, "ROLLBACK", ignored);
        }
        ReportFailure(failure.message);
        return false;
    }
    ReportSaved(commit);
    return true;
}

// Each key is warned about once until the store catches up, so repeated tries do not flood the
// log; the trace event lists all the waiting keys every time.
void KeyValueStore::Impl::ReportFailure(const std::string& reason) {
    std::vector<std::string> keys;
    for (const Unsaved& entry : unsaved) {
        keys.push_back(entry.key);
        if (warned.insert(entry.key).second) {
            Log::Warning(fmt::format(
                "The store '{}' could not save '{}' ({}); the game keeps the value and saves it "
                "as soon as it can.",
                path, entry.key, reason));
        }
    }
    behind = true;
    Trace::Emit("store_failed", {{"keys", keys}, {"reason", reason}});
}

// The list is cleared last because the trace events and the count in the log still need it.
// Emptying `warned` lets a later failure of the same key be logged again.
void KeyValueStore::Impl::ReportSaved(std::int64_t commit) {
    if (Trace::Enabled()) {
        for (const Unsaved& entry : unsaved) {
            std::visit(
                [&](const auto& value) {
                    Trace::Emit("store", {{"key", entry.key},
                                          {"kind", KindName(entry.kind)},
                                          {"value", value},
                                          {"commit", commit}});
                },
                entry.value);
        }
    }
    if (behind) {
        Log::Info(fmt::format("The store '{}' caught up: {} values saved.", path, unsaved.size()));
    }
    behind = false;
    warned.clear();
    unsaved.clear();
}

// Reads the connection's latest error, so call it right after the step that failed, before any
// other use of the database.
void KeyValueStore::Impl::Throw(std::string_view action, std::string_view key) const {
    throw StoreError(fmt::format("Cannot {} the key '{}' in the store '{}': {}", action, key, path,
                                 sqlite3_errmsg(connection.db.get())));
}

// In the lookup's row, column 0 is the kind and column 1 the value. A missing row or another kind
// gives the fallback, but an SQLite error throws, so that a failed read does not pass for a
// missing key.
template <class T, class Reader>
T KeyValueStore::Impl::Read(std::string_view key, Kind kind, T fallback, Reader read) {
    sqlite::Statement::Use use(connection.lookup);
    use.Bind(1, key);
    const int rc = use.Step();
    if (rc == SQLITE_DONE) {
        return fallback;
    }
    if (rc != SQLITE_ROW) {
        Throw("read", key);
    }
    if (use.ColumnInt(0) != static_cast<std::int64_t>(kind)) {
        return fallback;
    }
    // The reader gets the fallback too, for a value column whose type or range does not fit the
    // kind.
    return read(use, std::move(fallback));
}

KeyValueStore::KeyValueStore(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    store_open::Opened opened = store_open::Open(path);
    impl_->connection = std::move(opened.connection);
    impl_->persistent = opened.persistent;
}

// Clearing `behind` makes Commit use the full busy timeout again. Entries that still fail are lost
// with this object, so the error names their keys.
KeyValueStore::~KeyValueStore() {
    if (impl_->unsaved.empty()) {
        return;
    }
    // The last chance: worth the wait for a lock.
    impl_->behind = false;
    std::vector<std::string> keys;
    for (const Unsaved& entry : impl_->unsaved) {
        keys.push_back(entry.key);
    }
    if (!impl_->Commit()) {
        Log::Error(fmt::format("The store '{}' closes with {} values it could not save: {}.",
                               impl_->path, keys.size(), fmt::join(keys, ", ")));
    }
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    impl_->Put(key, Kind::Int, std::int64_t{value});
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // Stored as a double, which holds every float exactly. SQLite turns NaN into NULL, which
    // reads back as NaN below.
    impl_->Put(key, Kind::Float, static_cast<double>(value));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    impl_->Put(key, Kind::Text, std::string(value));
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    // An unsaved entry settles the answer even when its kind differs, so the older value in the
    // file does not show through. With a=5 saved and then a="x" unsaved, GetInt("a", 7) gives 7,
    // not 5.
    if (const Unsaved* entry = impl_->FindUnsaved(key)) {
        const auto* value = ValueOf<std::int64_t>(*entry, Kind::Int);
        return value != nullptr ? static_cast<std::int32_t>(*value) : defaultValue;
    }
    return impl_->Read(key, Kind::Int, defaultValue, [](auto& use, std::int32_t fallback) {
        const std::int64_t value = use.ColumnInt(1);
        // The column's own type and range are checked as well as the kind: 3,000,000,000 is above
        // 2,147,483,647 and gives the fallback, not a wrapped number.
        if (use.ColumnType(1) != SQLITE_INTEGER ||
            value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return fallback;
        }
        return static_cast<std::int32_t>(value);
    });
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    if (const Unsaved* entry = impl_->FindUnsaved(key)) {
        const auto* value = ValueOf<double>(*entry, Kind::Float);
        return value != nullptr ? static_cast<float>(*value) : defaultValue;
    }
    return impl_->Read(key, Kind::Float, defaultValue, [](auto& use, float fallback) {
        switch (use.ColumnType(1)) {
            case SQLITE_NULL:
                return std::numeric_limits<float>::quiet_NaN();
            case SQLITE_FLOAT: {
                const double value = use.ColumnDouble(1);
                // A finite double too large for a float, such as 1e300, gives the fallback.
                // Infinity skips this test and comes back as infinity, since SetFloat accepts it.
                if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
                    return fallback;
                }
                return static_cast<float>(value);
            }
            default:
                return fallback;
        }
    });
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (const Unsaved* entry = impl_->FindUnsaved(key)) {
        const auto* value = ValueOf<std::string>(*entry, Kind::Text);
        return value != nullptr ? *value : std::string(defaultValue);
    }
    return impl_->Read(key, Kind::Text, std::string(defaultValue),
                       [](auto& use, std::string fallback) {
                           return use.ColumnType(1) == SQLITE_TEXT ? use.ColumnText(1) : fallback;
                       });
}

// Any kind counts, so this can be true while a getter of another type still answers its default.
bool KeyValueStore::HasKey(std::string_view key) const {
    if (impl_->FindUnsaved(key) != nullptr) {
        return true;
    }
    sqlite::Statement::Use use(impl_->connection.lookup);
    use.Bind(1, key);
    const int rc = use.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        impl_->Throw("look up", key);
    }
    return rc == SQLITE_ROW;
}

bool KeyValueStore::CatchUp() {
    // Inside a transaction nothing is committed early; the answer just says whether anything is
    // waiting.
    if (impl_->transactionDepth > 0) {
        return impl_->unsaved.empty();
    }
    return impl_->Commit();
}

std::size_t KeyValueStore::unsavedCount() const {
    return impl_->unsaved.size();
}

const std::string& KeyValueStore::path() const {
    return impl_->path;
}

bool KeyValueStore::persistent() const {
    return impl_->persistent;
}

StoreTransaction::StoreTransaction() : StoreTransaction(KeyValueStore::Default()) {}

// Transactions nest by counting: two open ones make the depth 2, the inner end lowers it to 1 and
// writes nothing, and the outer end reaches 0 and commits the changes of both. The store is held
// by reference and must outlive this object.
StoreTransaction::StoreTransaction(KeyValueStore& store) : store_(store) {
    ++store_.impl_->transactionDepth;
}

// The commit also runs when an exception unwinds the scope; changes made up to then are kept, not
// undone.
StoreTransaction::~StoreTransaction() {
    if (--store_.impl_->transactionDepth == 0) {
        store_.impl_->Commit();
    }
}

}  // namespace engine
