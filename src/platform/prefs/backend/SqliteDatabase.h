// One connection to an SQLite file, closed when this goes away. Facilities that keep their
// own tables in the saved-state file (prefs, local game services) each open one of these.
// Owns the handle and the text of its last failure; not any schema. Fixed SQL runs through
// exec(); anything that carries an outside value goes through a prepared SqliteStatement.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/backend/SqliteStatement.h"

struct sqlite3;

namespace ww {

class SqliteDatabase {
 public:
  SqliteDatabase() = default;
  ~SqliteDatabase();
  SqliteDatabase(SqliteDatabase&& other) noexcept;
  SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  bool open(const std::string& path);          // read-write, created if missing; false keeps the error
  bool openReadOnly(const std::string& path);  // never writes, never creates
  void close();                        // statements still alive may be finalized after this
  bool isOpen() const { return connection_ != nullptr; }

  bool exec(const char* sql);                             // fixed SQL only; false keeps the error
  SqliteStatement prepare(std::string_view sql);          // !valid() on failure, error kept here
  std::optional<std::string> queryText(const char* sql);  // first column of the first row, fixed SQL
  std::optional<int64_t> queryInt(const char* sql);       // same, as an integer

  void setBusyTimeout(int milliseconds);  // how long a write waits for another connection's lock
  bool isReadOnly() const;                // opened, but the file can't be written

  int errorCode() const { return errorCode_; }  // primary SQLite result code of the last failure
  const std::string& errorMessage() const { return errorMessage_; }

 private:
  void recordFailure(int result);
  bool openWith(const std::string& path, int flags);
  std::optional<SqliteStatement> firstRow(const char* sql);

  sqlite3* connection_ = nullptr;
  int errorCode_ = 0;
  std::string errorMessage_;
};

}  // namespace ww
