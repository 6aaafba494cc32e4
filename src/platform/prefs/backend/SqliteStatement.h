// One prepared SQL statement, finalized when this goes away. Kept and reused by its owner:
// reset(), bind the parameters, step(). Values always enter through bind*, never the SQL text.
// Owns the statement handle and the text of its last failure; not the connection.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ww {

class SqliteStatement {
 public:
  enum class Step { Row, Done, Failed };
  enum class ColumnType { Integer, Real, Text, Blob, Null };

  SqliteStatement() = default;  // not valid(); every call on it fails
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool valid() const { return statement_ != nullptr; }
  void reset();  // ready to run again, bindings cleared

  // Parameters are numbered from 1, as written ?1, ?2... in the SQL. Bytes are copied.
  bool bindInt(int index, int64_t value);
  bool bindDouble(int index, double value);
  bool bindText(int index, std::string_view text);   // stored as TEXT, exact bytes
  bool bindBlob(int index, std::string_view bytes);  // stored as BLOB, exact bytes

  Step step();  // Failed keeps errorCode()/errorMessage()
  bool run();   // steps to the end, then reset(); false on failure

  // Columns of the current row, numbered from 0.
  ColumnType columnType(int column) const;
  int64_t columnInt(int column) const;
  double columnDouble(int column) const;
  std::string columnText(int column) const;  // exact bytes, embedded NULs kept
  std::string columnBlob(int column) const;  // exact bytes

  int errorCode() const { return errorCode_; }  // primary SQLite result code, 0 if none
  const std::string& errorMessage() const { return errorMessage_; }

 private:
  friend class SqliteDatabase;
  SqliteStatement(sqlite3* connection, sqlite3_stmt* statement);
  bool checkBind(int result);
  void recordFailure(int result);

  sqlite3* connection_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
  int errorCode_ = 0;
  std::string errorMessage_;
};

}  // namespace ww
