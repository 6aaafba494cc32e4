// The SQLite store: open-time checks, the schema, the mirror load and durable writes.
#include "platform/prefs/backend/SqlitePreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
#include <filesystem>
#include <limits>
#include <optional>
#include <variant>

#include "platform/core/Log.h"

namespace ww {
namespace {

// Marks the file as this game's saved state, so a database of some other program is never
// mistaken for ours and written into.
constexpr int64_t kApplicationId = 0x57575046;
// A file with any other version is reported as Damaged by checkOwnership(). Raising this number
// therefore rejects every version 1 file, as nothing here converts older tables.
constexpr int64_t kSchemaVersion = 1;

// Waits this long for another connection (another facility on the same file) to release
// its write lock; every writer here commits at once, so the wait is short when it happens.
constexpr int kBusyTimeoutMs = 100;

// Keys and texts are blobs so that any bytes come back as written; a float is kept as its
// 32 bits in an integer, since a REAL column would turn -0.0 into 0 and NaN into NULL.
// Filled only with the two numbers above, never with outside input.
constexpr const char* kCreateSchemaTemplate =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key   BLOB PRIMARY KEY NOT NULL,"
    "  kind  TEXT NOT NULL CHECK (kind IN ('int', 'float', 'text')),"
    "  value BLOB NOT NULL"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = {};"
    "PRAGMA user_version = {};"
    "COMMIT;";

// Inserts a new key or overwrites the row already there. The kind is replaced as well, so SQL does
// not guard it: callers ask the mirror's acceptsWrite() first. A row that loadValues() skipped is
// replaced whole by a later write of its key.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

using OpenStatus = SqlitePreferenceStore::OpenStatus;

struct OpenFailure {
  OpenStatus status;
  std::string reason;
};

// Looks at the name itself without following links, so a dangling symbolic link counts as
// existing. An error while looking counts as absent.
bool pathExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// Errors that say nothing about the file's contents: moving the file aside would not help
// and could lose a good store, so the caller runs without it instead.
bool isEnvironmentError(int code) {
  // The cases are primary result codes, which is what SqliteDatabase keeps. A code not listed,
  // such as SQLITE_CORRUPT or SQLITE_NOTADB, is taken as a statement about the file.
  switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
      return true;
    default:
      return false;
  }
}

// Turns the connection's last failure into a status, so it must be called before another failing
// call on that connection replaces the error.
OpenFailure failureFrom(const SqliteDatabase& database, const std::string& path, const char* doing) {
  int code = database.errorCode();
  std::string reason = fmt::format("{}: {}", doing, database.errorMessage());
  if (isEnvironmentError(code)) return {OpenStatus::Unavailable, reason};
  // "Cannot open" is ambiguous. With nothing at the path there is no file to blame, for example
  // when the folder is missing, so the result is Unavailable. With something there, it counts as
  // Damaged.
  if (code == SQLITE_CANTOPEN && !pathExists(path)) return {OpenStatus::Unavailable, reason};
  return {OpenStatus::Damaged, reason};
}

std::optional<OpenFailure> checkIntegrity(SqliteDatabase& database, const std::string& path) {
  // Opening a file does not yet read it, so this is the first step that notices a file that is no
  // database at all. A sound file gives the single row "ok"; otherwise the first row describes a
  // problem and goes into the reason.
  std::optional<std::string> verdict = database.queryText("PRAGMA quick_check");
  if (!verdict) return failureFrom(database, path, "integrity check");
  if (*verdict != "ok") return OpenFailure{OpenStatus::Damaged, "integrity check: " + *verdict};
  return std::nullopt;
}

bool prefsTableHasOurColumns(SqliteDatabase& database) {
  // The type is compared in upper case because SQLite reports it as it was declared. The pk column
  // is the 1-based place in the primary key, so "key" must have 1 and the others 0.
  SqliteStatement columns =
      database.prepare("SELECT name, upper(type), pk FROM pragma_table_info('prefs') ORDER BY cid");
  struct Column {
    const char* name;
    const char* type;
    int64_t primaryKey;
  };
  static constexpr Column kExpected[] = {{"key", "BLOB", 1}, {"kind", "TEXT", 0}, {"value", "BLOB", 0}};
  size_t seen = 0;
  while (columns.step() == SqliteStatement::Step::Row) {
    // A fourth column means another layout, and stopping here also keeps the index inside the
    // array.
    if (seen == std::size(kExpected)) return false;
    const Column& expected = kExpected[seen++];
    if (columns.columnText(0) != expected.name) return false;
    if (columns.columnText(1) != expected.type) return false;
    if (columns.columnInt(2) != expected.primaryKey) return false;
  }
  // Catches a table with too few columns, and a missing table, which yields no rows and leaves the
  // count at 0.
  return seen == std::size(kExpected);
}

enum class Ownership { Fresh, Ours };

// Reads only: a file that turns out not to be ours must keep every byte.
std::variant<Ownership, OpenFailure> checkOwnership(SqliteDatabase& database, const std::string& path) {
  std::optional<int64_t> applicationId = database.queryInt("PRAGMA application_id");
  std::optional<int64_t> version = database.queryInt("PRAGMA user_version");
  std::optional<int64_t> objects = database.queryInt("SELECT count(*) FROM sqlite_master");
  if (!applicationId || !version || !objects) return failureFrom(database, path, "reading the schema");
  // A file SQLite has just created has both numbers at 0 and no objects. All three are needed:
  // another program's database often has id 0 too, but its tables make the count non-zero, and it
  // then fails the id check below.
  if (*applicationId == 0 && *version == 0 && *objects == 0) return Ownership::Fresh;
  if (*applicationId != kApplicationId) {
    return OpenFailure{OpenStatus::Damaged,
                       fmt::format("not this game's store (application id {:#x})", *applicationId)};
  }
  if (*version != kSchemaVersion) {
    return OpenFailure{OpenStatus::Damaged, fmt::format("unknown schema version {}", *version)};
  }
  if (!prefsTableHasOurColumns(database)) {
    return OpenFailure{OpenStatus::Damaged, "the prefs table does not have this game's columns"};
  }
  return Ownership::Ours;
}

// Switching to WAL can change the file, so this must run only after checkOwnership() has accepted
// it.
std::optional<OpenFailure> configure(SqliteDatabase& database, const std::string& path) {
  database.setBusyTimeout(kBusyTimeoutMs);
  std::optional<std::string> mode = database.queryText("PRAGMA journal_mode = WAL");
  if (!mode) return failureFrom(database, path, "switching to WAL");
  if (*mode != "wal") {
    log::warning(fmt::format("prefs: {} stays in journal mode {}; writes are still durable, only slower",
                             path, *mode));
  }
  // Unlike WAL mode, this setting is not stored in the file, so each connection has to set it
  // again. In WAL mode, NORMAL does not sync at every commit: a power cut may lose the newest
  // commits but does not corrupt the database.
  if (!database.exec("PRAGMA synchronous = NORMAL"))
    return failureFrom(database, path, "setting synchronous");
  return std::nullopt;
}

// One row as written by persist(); anything else was edited by hand and is skipped.
std::optional<PrefValue> decodeRow(const SqliteStatement& row) {
  std::string kind = row.columnText(1);
  SqliteStatement::ColumnType type = row.columnType(2);
  if (kind == "int" && type == SqliteStatement::ColumnType::Integer) {
    int64_t value = row.columnInt(2);
    // SQLite integers have 64 bits. A stored 3000000000 is above 2147483647 and would change its
    // value in the cast, so the row is refused.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    return PrefValue(static_cast<int32_t>(value));
  }
  if (kind == "float" && type == SqliteStatement::ColumnType::Integer) {
    int64_t bits = row.columnInt(2);
    // The bits are stored as an unsigned number: -0.0f is 0x80000000, kept as 2147483648. Valid
    // rows therefore lie between 0 and 4294967295, and a negative number was not written by
    // persist().
    if (bits < 0 || bits > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return PrefValue(std::bit_cast<float>(static_cast<uint32_t>(bits)));
  }
  // persist() writes texts as blobs, but a value stored as SQL text is accepted as well.
  bool textual = type == SqliteStatement::ColumnType::Blob || type == SqliteStatement::ColumnType::Text;
  if (kind == "text" && textual) return PrefValue(row.columnBlob(2));
  return std::nullopt;
}

// Reads the whole table into memory once. One bad row costs only its own key, while a failed read
// discards everything loaded so far.
std::variant<PrefTable, OpenFailure> loadValues(SqliteDatabase& database, const std::string& path) {
  SqliteStatement rows = database.prepare("SELECT key, kind, value FROM prefs");
  if (!rows.valid()) return failureFrom(database, path, "reading the values");
  PrefTable table;
  SqliteStatement::Step step = rows.step();
  for (; step == SqliteStatement::Step::Row; step = rows.step()) {
    std::string key = rows.columnBlob(0);
    std::optional<PrefValue> value = decodeRow(rows);
    if (!value) {
      log::warning(fmt::format("prefs: skipped key \"{}\" in {}: its value is not a valid {}", key, path,
                               rows.columnText(1)));
      // The row stays in the file and its key is simply absent from the table.
      continue;
    }
    table.put(key, std::move(*value));
  }
  // The loop ends on a failure as well as after the last row. Without this check a table cut short
  // would pass for a complete one.
  if (step == SqliteStatement::Step::Failed) {
    int code = rows.errorCode();
    std::string reason = "reading the values: " + rows.errorMessage();
    return OpenFailure{isEnvironmentError(code) ? OpenStatus::Unavailable : OpenStatus::Damaged, reason};
  }
  return table;
}

}  // namespace

// The order matters: checks that only read come first, then settings, schema, the prepared write
// and the load. Every early return destroys the local connection, which closes the file.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::open(const std::string& path) {
  auto notOpened = [](OpenFailure failure) {
    return OpenResult{nullptr, failure.status, std::move(failure.reason)};
  };
  SqliteDatabase database;
  if (!database.open(path)) return notOpened(failureFrom(database, path, "opening"));
  if (auto failure = checkIntegrity(database, path)) return notOpened(*failure);
  auto ownership = checkOwnership(database, path);
  if (auto* failure = std::get_if<OpenFailure>(&ownership)) return notOpened(*failure);

  // From here on the file is ours (or new), so writing to it is allowed.
  if (auto failure = configure(database, path)) return notOpened(*failure);
  std::string createSchema = fmt::format(kCreateSchemaTemplate, kApplicationId, kSchemaVersion);
  // The table and both marks are made in one transaction, so an interrupted run leaves the file
  // either still Fresh or fully Ours. If a statement fails, closing the connection rolls the rest
  // back.
  if (std::get<Ownership>(ownership) == Ownership::Fresh && !database.exec(createSchema.c_str())) {
    return notOpened(failureFrom(database, path, "creating the schema"));
  }
  // Preparing needs the prefs table to exist, so this cannot move above the schema step.
  SqliteStatement upsert = database.prepare(kUpsert);
  if (!upsert.valid()) return notOpened(failureFrom(database, path, "preparing the write"));
  auto values = loadValues(database, path);
  if (auto* failure = std::get_if<OpenFailure>(&values)) return notOpened(*failure);
  if (database.isReadOnly()) log::warning(fmt::format("prefs: {} is read-only; every write will fail", path));

  // The statement was prepared on the connection being moved here, and stays valid because the
  // move keeps the same SQLite handle.
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(
      path, std::move(database), std::move(upsert), std::move(std::get<PrefTable>(values))));
  return {std::move(store), OpenStatus::Opened, {}};
}

// Reads the values without changing the schema or the settings of the file. Any problem gives an
// empty list and no reason, so a caller cannot tell a failure from an empty store. A Fresh file is
// turned away too, as it has no prefs table to read.
std::vector<PrefEntry> SqlitePreferenceStore::peek(const std::string& path) {
  SqliteDatabase database;
  if (!pathExists(path) || !database.openReadOnly(path)) return {};
  database.setBusyTimeout(kBusyTimeoutMs);
  auto ownership = checkOwnership(database, path);
  if (!std::holds_alternative<Ownership>(ownership) || std::get<Ownership>(ownership) != Ownership::Ours) return {};
  auto values = loadValues(database, path);
  if (auto* table = std::get_if<PrefTable>(&values)) return table->entries();
  return {};
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, SqliteDatabase database,
                                             SqliteStatement upsert, PrefTable values)
    : path_(std::move(path)),
      database_(std::move(database)),
      upsert_(std::move(upsert)),
      mirror_(std::move(values)) {}

// Reads are served from memory and run no SQL.
int32_t SqlitePreferenceStore::getInt(std::string_view key) { return mirror_.readInt(key); }
float SqlitePreferenceStore::getFloat(std::string_view key) { return mirror_.readFloat(key); }
std::string SqlitePreferenceStore::getString(std::string_view key) { return mirror_.readString(key); }

void SqlitePreferenceStore::setInt(std::string_view key, int32_t value) { write(key, value); }
void SqlitePreferenceStore::setFloat(std::string_view key, float value) { write(key, value); }
void SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
  write(key, std::string(value));
}

std::vector<PrefEntry> SqlitePreferenceStore::snapshot() const { return mirror_.entries(); }

void SqlitePreferenceStore::write(std::string_view key, PrefValue value) {
  // A write of another kind stops here, before it reaches the disk.
  if (!mirror_.acceptsWrite(key, kindOf(value))) return;
  // The mirror always equals the disk, so an unchanged value is already durable.
  if (mirror_.holdsExactly(key, value)) return;
  // The disk comes first and the mirror second. If a key holds 5 and saving 7 fails, reads go on
  // giving 5, which is what the file holds.
  if (!persist(key, value)) return;
  mirror_.put(key, std::move(value));
}

bool SqlitePreferenceStore::persist(std::string_view key, const PrefValue& value) {
  // SQLite refuses to bind to a statement that has been stepped and not reset, so the previous use
  // is ended first.
  upsert_.reset();
  bool bound = upsert_.bindBlob(1, key) && upsert_.bindText(2, kindName(kindOf(value)));
  if (const int32_t* number = std::get_if<int32_t>(&value)) {
    bound = bound && upsert_.bindInt(3, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    // Stores the bit pattern and not the number: 1.0f is bound as 1065353216, and decodeRow()
    // turns it back.
    bound = bound && upsert_.bindInt(3, std::bit_cast<uint32_t>(*real));
  } else {
    bound = bound && upsert_.bindBlob(3, std::get<std::string>(value));
  }
  if (bound && upsert_.run()) return true;
  upsert_.reset();  // a failed bind leaves the earlier bindings in place
  recordSaveProblem(fmt::format("could not save key \"{}\" to {} ({})", key, path_, upsert_.errorMessage()));
  log::error(fmt::format("prefs: could not save key \"{}\" to {} ({}); it keeps its previous value", key,
                         path_, upsert_.errorMessage()));
  return false;
}

// Keeps only the latest reason. A later successful write leaves it in place.
void SqlitePreferenceStore::recordSaveProblem(std::string what) { saveProblem_ = std::move(what); }

std::optional<std::string> SqlitePreferenceStore::saveProblem() const { return saveProblem_; }

// Works in three passes: check every kind, save the changed entries in one transaction, then
// update the mirror. An entry refused in the first pass leaves both disk and mirror as they were.
bool SqlitePreferenceStore::writeAll(const std::vector<PrefEntry>& entries) {
  std::vector<PrefEntry> changed;
  for (const PrefEntry& e : entries) {
    if (!mirror_.acceptsWrite(e.key, kindOf(e.value))) {
      recordSaveProblem(fmt::format("key \"{}\" holds another kind", e.key));
      return false;  // logged by the table; nothing of the batch is written
    }
    if (!mirror_.holdsExactly(e.key, e.value)) changed.push_back(e);
  }
  // When every value is already held, no transaction is opened and no lock is needed.
  if (changed.empty()) return true;
  if (!persistAll(changed)) return false;
  // Runs only after the commit; updating the mirror earlier would leave it ahead of the disk after
  // a rollback.
  for (PrefEntry& e : changed) mirror_.put(e.key, std::move(e.value));
  return true;
}

bool SqlitePreferenceStore::persistAll(const std::vector<PrefEntry>& entries) {
  // IMMEDIATE takes the write lock at once, so a busy file is reported here, before any row is
  // written.
  if (!database_.exec("BEGIN IMMEDIATE")) {
    recordSaveProblem(fmt::format("could not write to {} ({})", path_, database_.errorMessage()));
    log::error(fmt::format("prefs: {}; nothing was saved", *saveProblem_));
    return false;
  }
  bool written = true;
  // After the first failure the remaining entries are not attempted.
  for (const PrefEntry& e : entries) written = written && persist(e.key, e.value);
  if (written && database_.exec("COMMIT")) return true;
  // If an entry failed, persist() has already recorded the reason, so only a failed commit is
  // recorded here. Either way a reason is set for the log line below. It is taken before ROLLBACK,
  // whose own failure would replace the connection's message.
  if (written) recordSaveProblem(fmt::format("could not commit to {} ({})", path_, database_.errorMessage()));
  database_.exec("ROLLBACK");
  log::error(fmt::format("prefs: {}; nothing of the batch was saved", *saveProblem_));
  return false;
}

}  // namespace ww
