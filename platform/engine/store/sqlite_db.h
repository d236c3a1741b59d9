#pragma once
// Thin owning handles over the SQLite C interface: a connection and its prepared statements.
// Texts are always bound with their length, so keys and values may hold any bytes.

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::sqlite {

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using ConnectionHandle = std::unique_ptr<sqlite3, ConnectionCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A failed SQLite call: the primary result code and SQLite's own message.
struct Failure {
    int code = SQLITE_OK;
    std::string message;
};

// A prepared statement kept for the connection's lifetime. Each use binds, steps and is reset by
// a Use guard, so the next use starts clean.
class Statement {
  public:
    Statement() = default;
    explicit Statement(StatementHandle handle) : handle_(std::move(handle)) {}

    class Use {
      public:
        explicit Use(Statement& statement) : statement_(statement.handle_.get()) {}
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        void Bind(int index, std::string_view text);
        void Bind(int index, std::int64_t value);
        void Bind(int index, double value);
        void BindNull(int index);
        // SQLITE_ROW, SQLITE_DONE or an error code.
        int Step();

        int ColumnType(int column) const { return sqlite3_column_type(statement_, column); }
        std::int64_t ColumnInt(int column) const {
            return sqlite3_column_int64(statement_, column);
        }
        double ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }
        std::string ColumnText(int column) const;

      private:
        sqlite3_stmt* statement_;
    };

  private:
    StatementHandle handle_;
};

// Runs SQL that returns no rows the caller needs. Returns false and fills `failure` on error.
bool Execute(sqlite3* db, const char* sql, Failure& failure);
// Runs a statement whose first row's first column is a text (PRAGMA answers); empty when no row.
bool QueryText(sqlite3* db, const char* sql, std::string& answer, Failure& failure);
bool Prepare(sqlite3* db, const char* sql, Statement& statement, Failure& failure);
Failure LastFailure(sqlite3* db, int code);

}  // namespace engine::sqlite
