// The connection wrapper: open/close, fixed SQL and prepared statements.
#include "platform/prefs/backend/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

namespace ww {

SqliteDatabase::~SqliteDatabase() { close(); }

// The sqlite3 handle itself does not change in a move, so statements prepared through it still
// belong to an open connection. The source is left null, which makes its own close() do nothing.
SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)),
      errorCode_(other.errorCode_),
      errorMessage_(std::move(other.errorMessage_)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
  if (this == &other) return *this;
  close();
  connection_ = std::exchange(other.connection_, nullptr);
  errorCode_ = other.errorCode_;
  errorMessage_ = std::move(other.errorMessage_);
  return *this;
}

void SqliteDatabase::recordFailure(int result) {
  // The low byte is the primary code: the extended code 266 (a failed read) becomes 10,
  // SQLITE_IOERR. Callers can then compare with the plain constants.
  errorCode_ = result & 0xff;
  errorMessage_ = connection_ ? sqlite3_errmsg(connection_) : sqlite3_errstr(result);
}

bool SqliteDatabase::open(const std::string& path) {
  return openWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
}

bool SqliteDatabase::openReadOnly(const std::string& path) {
  return openWith(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
}

bool SqliteDatabase::openWith(const std::string& path, int flags) {
  // Opening again drops the earlier connection first, even if the new open then fails.
  close();
  sqlite3* connection = nullptr;
  int result = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
  if (result != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. Its message must be copied
    // before the handle is closed, and connection_ stays null.
    errorCode_ = result & 0xff;
    errorMessage_ = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result);
    sqlite3_close_v2(connection);
    return false;
  }
  connection_ = connection;
  sqlite3_extended_result_codes(connection_, 1);
  return true;
}

void SqliteDatabase::close() {
  if (!connection_) return;
  // close_v2 defers the real close until the last statement is finalized, so owners
  // may destroy the connection and its statements in either order.
  sqlite3_close_v2(connection_);
  connection_ = nullptr;
}

bool SqliteDatabase::exec(const char* sql) {
  if (!connection_) {
    recordFailure(SQLITE_MISUSE);
    return false;
  }
  int result = sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) return true;
  recordFailure(result);
  return false;
}

SqliteStatement SqliteDatabase::prepare(std::string_view sql) {
  if (!connection_) {
    recordFailure(SQLITE_MISUSE);
    return {};
  }
  sqlite3_stmt* statement = nullptr;
  // The length is passed along, so the view needs no terminating zero. The persistent flag tells
  // SQLite that the statement will be kept and reused.
  int result = sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()),
                                  SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (result != SQLITE_OK) {
    recordFailure(result);
    sqlite3_finalize(statement);
    return {};
  }
  return SqliteStatement(connection_, statement);
}

// Returns the statement still standing on its first row, so the caller can read the columns before
// it is finalized.
std::optional<SqliteStatement> SqliteDatabase::firstRow(const char* sql) {
  SqliteStatement statement = prepare(sql);
  if (!statement.valid()) return std::nullopt;
  SqliteStatement::Step step = statement.step();
  if (step == SqliteStatement::Step::Row) return statement;
  if (step == SqliteStatement::Step::Failed) {
    // The failure is copied out of the statement, which is destroyed on return.
    errorCode_ = statement.errorCode();
    errorMessage_ = statement.errorMessage();
  } else {
    // An empty result is recorded as a failure too, so a caller that got nullopt does not read the
    // code of some older error.
    errorCode_ = SQLITE_DONE;
    errorMessage_ = "the query returned no row";
  }
  return std::nullopt;
}

std::optional<std::string> SqliteDatabase::queryText(const char* sql) {
  std::optional<SqliteStatement> row = firstRow(sql);
  if (!row) return std::nullopt;
  return row->columnText(0);
}

std::optional<int64_t> SqliteDatabase::queryInt(const char* sql) {
  std::optional<SqliteStatement> row = firstRow(sql);
  if (!row) return std::nullopt;
  return row->columnInt(0);
}

void SqliteDatabase::setBusyTimeout(int milliseconds) {
  if (connection_) sqlite3_busy_timeout(connection_, milliseconds);
}

bool SqliteDatabase::isReadOnly() const {
  // SQLite answers 1 for read-only, 0 for writable and -1 for an unknown database name, hence the
  // exact comparison.
  return connection_ && sqlite3_db_readonly(connection_, "main") == 1;
}

}  // namespace ww
