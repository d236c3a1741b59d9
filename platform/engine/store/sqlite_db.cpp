/*
 * Turns SQLite calls into steps that report errors through a Failure, and lets one compiled
 * statement run many times. Prepare compiles it, a Use guard binds values, steps and reads
 * columns, and the end of that guard readies the statement for the next one. Column values have to
 * be read before the guard ends.
 */
#include "engine/store/sqlite_db.h"

namespace engine::sqlite {

Statement::Use::~Use() {
    // The reset ends the run even when it stopped at a row, so no read stays open. The bindings
    // are dropped as well, because a bound text is only pointed to and may be freed next.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

void Statement::Use::Bind(int index, std::string_view text) {
    // SQLITE_STATIC: the text outlives the step, which happens before this Use ends.
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void Statement::Use::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
}

void Statement::Use::Bind(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
}

void Statement::Use::BindNull(int index) {
    sqlite3_bind_null(statement_, index);
}

int Statement::Use::Step() {
    return sqlite3_step(statement_);
}

std::string Statement::Use::ColumnText(int column) const {
    // The blob is fetched before its size, since fetching may convert the value and change its
    // length. A number comes back as its digits: a count of 12 reads as "12".
    const auto* bytes = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    if (bytes == nullptr || size <= 0) {
        return {};
    }
    return std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

Failure LastFailure(sqlite3* db, int code) {
    // The low byte is the primary code, so the extended code 266 becomes 10, SQLITE_IOERR.
    return Failure{code & 0xff, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

bool Execute(sqlite3* db, const char* sql, Failure& failure) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        failure = LastFailure(db, rc);
        return false;
    }
    return true;
}

bool Prepare(sqlite3* db, const char* sql, Statement& statement, Failure& failure) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    StatementHandle handle(raw);
    if (rc != SQLITE_OK) {
        failure = LastFailure(db, rc);
        return false;
    }
    // Assigned only on success; a failed call leaves the caller's statement as it was.
    statement = Statement(std::move(handle));
    return true;
}

bool QueryText(sqlite3* db, const char* sql, std::string& answer, Failure& failure) {
    Statement statement;
    if (!Prepare(db, sql, statement, failure)) {
        return false;
    }
    Statement::Use use(statement);
    const int rc = use.Step();
    if (rc == SQLITE_ROW) {
        answer = use.ColumnText(0);
        return true;
    }
    // No row is a success with an empty answer, which is how TryOpen learns that the table is
    // missing.
    if (rc == SQLITE_DONE) {
        answer.clear();
        return true;
    }
    failure = LastFailure(db, rc);
    return false;
}

}  // namespace engine::sqlite
