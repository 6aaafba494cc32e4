// Opening checks, the schema, reading the rows back and the two writes.
#include "platform/game_services/backend/SqliteGameServicesStore.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <fmt/format.h>

#include "platform/core/Log.h"

namespace ww {
namespace {

// The id the preference store stamps on the saved-state file. A file without
// it is somebody else's database, or one the preference store has not
// checked yet; adding tables to it would make the preference store refuse it.
constexpr int64_t kSavedStateApplicationId = 0x57575046;

// Every writer on this file commits at once, so another connection's lock is
// short when it happens.
constexpr int kBusyTimeoutMs = 100;

// BEGIN IMMEDIATE takes the write lock before the first CREATE, and the shared transaction means
// the file gains both tables or neither. IF NOT EXISTS lets every later open run the same script
// without touching existing rows.
constexpr const char* kCreateTables =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS game_services_achievements ("
    "  id       TEXT PRIMARY KEY NOT NULL,"
    "  percent  REAL NOT NULL,"
    "  unlocked INTEGER NOT NULL"
    ") WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS game_services_scores ("
    "  seq         INTEGER PRIMARY KEY,"
    "  leaderboard TEXT NOT NULL,"
    "  score       INTEGER NOT NULL"
    ");"
    "COMMIT;";

// excluded is the row the INSERT tried to add, so saving a known id overwrites both values as
// given: 40 after 60 stores 40, and an unlock can be taken back.
constexpr const char* kUpsertAchievement =
    "INSERT INTO game_services_achievements (id, percent, unlocked) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (id) DO UPDATE SET percent = excluded.percent, unlocked = excluded.unlocked";

// seq is left out, so SQLite assigns one above the largest present; that is what makes ordering by
// seq the posting order.
constexpr const char* kInsertScore = "INSERT INTO game_services_scores (leaderboard, score) VALUES (?1, ?2)";

using OpenResult = SqliteGameServicesStore::OpenResult;

OpenResult refused(std::string reason) { return {nullptr, std::move(reason)}; }

OpenResult refusedBy(const SqliteDatabase& database, const char* doing) {
  return refused(fmt::format("{}: {}", doing, database.errorMessage()));
}

// The error_code overload keeps file system errors from throwing; a path that is missing or can't
// be examined simply reads as false.
bool isRegularFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

// The checks run from harmless to writing: the file must exist and carry the right id before any
// table is created. Every refusal returns a null store with its reason.
OpenResult SqliteGameServicesStore::open(const std::string& path) {
  // SQLite would create a missing file; an unstamped new file would then look
  // foreign to the preference store.
  if (!isRegularFile(path)) return refused("no saved-state file there yet");
  SqliteDatabase database;
  if (!database.open(path)) return refusedBy(database, "opening");
  // Set before the first query, so that even reading the id waits out another connection's short
  // lock instead of failing at once.
  database.setBusyTimeout(kBusyTimeoutMs);
  std::optional<int64_t> applicationId = database.queryInt("PRAGMA application_id");
  if (!applicationId) return refusedBy(database, "reading the file's id");
  // SQLite reports 0 for a file nobody has stamped, so an unstamped database is refused here as
  // well.
  if (*applicationId != kSavedStateApplicationId)
    return refused(fmt::format("not this game's saved state (application id {:#x})", *applicationId));
  // This setting belongs to the connection and is not stored in the file, so each open has to make
  // it again.
  if (!database.exec("PRAGMA synchronous = NORMAL")) return refusedBy(database, "setting synchronous");
  if (!database.exec(kCreateTables)) {
    database.exec("ROLLBACK");
    return refusedBy(database, "creating the tables");
  }
  // SQLite resolves table names while preparing, so both statements can only be prepared once the
  // tables exist.
  SqliteStatement upsert = database.prepare(kUpsertAchievement);
  if (!upsert.valid()) return refusedBy(database, "preparing the achievement write");
  SqliteStatement insert = database.prepare(kInsertScore);
  if (!insert.valid()) return refusedBy(database, "preparing the score write");
  // The constructor is private, which std::make_unique can't reach, hence the plain new.
  std::unique_ptr<SqliteGameServicesStore> store(
      new SqliteGameServicesStore(std::move(database), std::move(upsert), std::move(insert)));
  return {std::move(store), {}};
}

// The statements belong to this connection. Members are destroyed in reverse order of declaration,
// so database_ has to stay declared before them in the class to outlive them.
SqliteGameServicesStore::SqliteGameServicesStore(SqliteDatabase database, SqliteStatement upsertAchievement,
                                                 SqliteStatement insertScore)
    : database_(std::move(database)),
      upsertAchievement_(std::move(upsertAchievement)),
      insertScore_(std::move(insertScore)) {}

std::vector<AchievementRecord> SqliteGameServicesStore::loadAchievements() {
  std::vector<AchievementRecord> records;
  SqliteStatement rows = database_.prepare("SELECT id, percent, unlocked FROM game_services_achievements ORDER BY id");
  while (rows.step() == SqliteStatement::Step::Row) {
    // Result columns count from 0, while the bound parameters in the write methods count from 1.
    AchievementRecord record{rows.columnText(0), rows.columnDouble(1), rows.columnInt(2) != 0};
    // The finite test is needed besides the range: every comparison with NaN is false, so NaN
    // would pass the other two. Exactly 0 and 100 are kept; 100.5 is skipped.
    if (!std::isfinite(record.percent) || record.percent < 0 || record.percent > 100) {
      // A skipped row stays in the table, so the warning returns on each load until a save for
      // that id replaces it.
      log::warning(fmt::format("game services: skipped achievement \"{}\" with progress {}", record.id, record.percent));
      continue;
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<ScoreRecord> SqliteGameServicesStore::loadScores() {
  std::vector<ScoreRecord> records;
  SqliteStatement rows = database_.prepare("SELECT leaderboard, score FROM game_services_scores ORDER BY seq");
  while (rows.step() == SqliteStatement::Step::Row) records.push_back({rows.columnText(0), rows.columnInt(1)});
  return records;
}

bool SqliteGameServicesStore::saveAchievement(const AchievementRecord& record) {
  // SQLite refuses to bind to a statement that has been stepped and not reset, so the kept
  // statement is rewound before its new values go in.
  upsertAchievement_.reset();
  bool bound = upsertAchievement_.bindText(1, record.id) && upsertAchievement_.bindDouble(2, record.percent) &&
               upsertAchievement_.bindInt(3, record.unlocked ? 1 : 0);
  // No transaction is open here, so SQLite commits the write by itself as the statement completes.
  if (bound && upsertAchievement_.run()) return true;
  // The message is read before the reset below, while the failed call is still the latest one on
  // the statement.
  log::error(fmt::format("game services: achievement \"{}\" not saved: {}", record.id,
                         upsertAchievement_.errorMessage()));
  upsertAchievement_.reset();
  return false;
}

// Follows the same reset, bind, run order as saveAchievement, but every call adds a row: posting
// the same score twice stores it twice.
bool SqliteGameServicesStore::addScore(const ScoreRecord& record) {
  insertScore_.reset();
  bool bound = insertScore_.bindText(1, record.leaderboardId) && insertScore_.bindInt(2, record.score);
  if (bound && insertScore_.run()) return true;
  log::error(fmt::format("game services: score for \"{}\" not saved: {}", record.leaderboardId,
                         insertScore_.errorMessage()));
  insertScore_.reset();
  return false;
}

}  // namespace ww
