// The game services' records in the same key-value storage as the saved
// state, beside its items under "<name>:gs:": one item per achievement
// ("a:<id>" = the progress's exact bits and the unlock) and one per posted
// score in posting order ("s:<n>" = leaderboard and score). Each write is
// kept once it returns; items that do not decode are skipped with a warning.
#pragma once
#include <string>

#include "platform/game_services/GameServicesStore.h"
#include "platform/prefs/KeyValueStorage.h"

namespace ww {

class KeyValueGameServicesStore final : public GameServicesStore {
 public:
  KeyValueGameServicesStore(KeyValueStorage& storage, std::string name);

  std::vector<AchievementRecord> loadAchievements() override;
  std::vector<ScoreRecord> loadScores() override;
  bool saveAchievement(const AchievementRecord& record) override;
  bool addScore(const ScoreRecord& record) override;
  bool persistent() const override { return true; }

 private:
  std::string achievementPrefix() const { return name_ + ":gs:a:"; }
  std::string scorePrefix() const { return name_ + ":gs:s:"; }

  KeyValueStorage& storage_;
  std::string name_;
};

}  // namespace ww
