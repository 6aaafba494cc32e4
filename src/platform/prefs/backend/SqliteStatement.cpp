// Prepared statements: binding, stepping and reading columns with exact bytes.
#include "platform/prefs/backend/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace ww {

// Wraps one SQLite statement handle through its cycle of bind, step, read columns and reset. One
// object at a time holds the handle and finalizes it, while the connection is only borrowed and
// must outlive it. Failures from binding and stepping go through recordFailure(), which copies
// SQLite's code and text at once; reset() leaves them in place, so they can still be read after
// run(). Without a handle, binds and steps fail with SQLITE_MISUSE and never reach SQLite.
SqliteStatement::SqliteStatement(sqlite3* connection, sqlite3_stmt* statement)
    : connection_(connection), statement_(statement) {}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)),
      statement_(std::exchange(other.statement_, nullptr)),
      errorCode_(other.errorCode_),
      errorMessage_(std::move(other.errorMessage_)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Without this check, self-assignment would finalize the handle and then keep it.
  if (this == &other) return *this;
  sqlite3_finalize(statement_);
  connection_ = std::exchange(other.connection_, nullptr);
  statement_ = std::exchange(other.statement_, nullptr);
  errorCode_ = other.errorCode_;
  errorMessage_ = std::move(other.errorMessage_);
  return *this;
}

void SqliteStatement::recordFailure(int result) {
  // Keeps the primary code when SQLite returns an extended one: 266 (SQLITE_IOERR_READ) & 0xff is
  // 10 (SQLITE_IOERR).
  errorCode_ = result & 0xff;
  errorMessage_ = connection_ ? sqlite3_errmsg(connection_) : "statement was not prepared";
}

void SqliteStatement::reset() {
  if (!statement_) return;
  // reset() repeats the last step's error; that was already recorded when it happened.
  sqlite3_reset(statement_);
  // sqlite3_reset() alone keeps the bound values; after clearing, a parameter left unbound is NULL
  // rather than the last run's value.
  sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::checkBind(int result) {
  if (result == SQLITE_OK) return true;
  recordFailure(result);
  return false;
}

bool SqliteStatement::bindInt(int index, int64_t value) {
  if (!statement_) return checkBind(SQLITE_MISUSE);
  return checkBind(sqlite3_bind_int64(statement_, index, value));
}

bool SqliteStatement::bindDouble(int index, double value) {
  if (!statement_) return checkBind(SQLITE_MISUSE);
  return checkBind(sqlite3_bind_double(statement_, index, value));
}

bool SqliteStatement::bindText(int index, std::string_view text) {
  if (!statement_) return checkBind(SQLITE_MISUSE);
  return checkBind(
      sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool SqliteStatement::bindBlob(int index, std::string_view bytes) {
  if (!statement_) return checkBind(SQLITE_MISUSE);
  // A null pointer would bind NULL instead of an empty blob.
  static const char kEmpty = 0;
  const char* data = bytes.empty() ? &kEmpty : bytes.data();
  return checkBind(sqlite3_bind_blob64(statement_, index, data, bytes.size(), SQLITE_TRANSIENT));
}

SqliteStatement::Step SqliteStatement::step() {
  if (!statement_) {
    recordFailure(SQLITE_MISUSE);
    return Step::Failed;
  }
  int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return Step::Row;
  if (result == SQLITE_DONE) return Step::Done;
  recordFailure(result);
  return Step::Failed;
}

bool SqliteStatement::run() {
  Step last = step();
  while (last == Step::Row) last = step();
  // Done after a failure too, since SQLite refuses binds on a statement stepped since its last
  // reset.
  reset();
  return last == Step::Done;
}

SqliteStatement::ColumnType SqliteStatement::columnType(int column) const {
  // Ask for the type before columnText() or columnBlob(): once a value has been converted, SQLite
  // leaves its reported type undefined.
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
      return ColumnType::Integer;
    case SQLITE_FLOAT:
      return ColumnType::Real;
    case SQLITE_TEXT:
      return ColumnType::Text;
    case SQLITE_BLOB:
      return ColumnType::Blob;
    default:
      return ColumnType::Null;
  }
}

int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::columnText(int column) const {
  // Must come before sqlite3_column_bytes(): it may convert the value to UTF-8, and the size has
  // to be that of the converted text.
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column));
}

std::string SqliteStatement::columnBlob(int column) const {
  const void* bytes = sqlite3_column_blob(statement_, column);
  // SQLite gives null for a zero-length blob as well as for NULL, so both come back empty;
  // columnType() tells them apart.
  if (!bytes) return {};
  return std::string(static_cast<const char*>(bytes), sqlite3_column_bytes(statement_, column));
}

}  // namespace ww
