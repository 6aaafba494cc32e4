// Where the local game services keep what the player earned: achievement
// progress and every score posted. Owns only load and save; the rules (max
// progress, unlock at 100, best score) belong to GameServices. Backends: a
// memory store for tests, and tables of their own in the saved-state SQLite
// file (backend/), never the player's preference keys.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/game_services/GameServicesTypes.h"

namespace ww {

class GameServicesStore {
 public:
  virtual ~GameServicesStore() = default;

  virtual std::vector<AchievementRecord> loadAchievements() = 0;  // every stored one, by id
  virtual std::vector<ScoreRecord> loadScores() = 0;              // in the order they were posted
  virtual bool saveAchievement(const AchievementRecord& record) = 0;  // insert or replace by id; false if not kept
  virtual bool addScore(const ScoreRecord& record) = 0;               // appended; false if not kept
  virtual bool persistent() const = 0;                                // true when it outlives the run
};

// The store for the saved-state file at path (as preferenceDatabasePath()
// names it, so the preference store has already made and stamped it). ""
// gives a memory store; a file that is missing, not this game's saved state,
// or unusable is left untouched and gives a memory store and a logged error.
// Never null.
std::unique_ptr<GameServicesStore> openGameServicesStore(const std::string& path);

}  // namespace ww
