// The game services' own tables in the saved-state SQLite file (game_services_achievements,
// game_services_scores), through a connection beside the preference store's, with kept
// statements that bind every value. Opens only a file the preference store already made
// and stamped as this game's: never creates the file nor writes into another database.
#pragma once
#include <memory>
#include <string>

#include "platform/game_services/GameServicesStore.h"
#include "platform/prefs/backend/SqliteDatabase.h"
#include "platform/prefs/backend/SqliteStatement.h"

namespace ww {

class SqliteGameServicesStore final : public GameServicesStore {
 public:
  struct OpenResult {
    std::unique_ptr<SqliteGameServicesStore> store;  // null when refused
    std::string reason;                              // why, for the log
  };
  static OpenResult open(const std::string& path);

  std::vector<AchievementRecord> loadAchievements() override;  // rows that don't read back are skipped with a warning
  std::vector<ScoreRecord> loadScores() override;
  bool saveAchievement(const AchievementRecord& record) override;  // committed when it returns
  bool addScore(const ScoreRecord& record) override;               // committed when it returns
  bool persistent() const override { return true; }

 private:
  SqliteGameServicesStore(SqliteDatabase database, SqliteStatement upsertAchievement, SqliteStatement insertScore);

  SqliteDatabase database_;
  SqliteStatement upsertAchievement_;
  SqliteStatement insertScore_;
};

}  // namespace ww
