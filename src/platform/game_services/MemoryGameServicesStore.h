// A GameServicesStore that lives as long as the object: for tests and for
// runs without a saved-state file.
#pragma once
#include <vector>

#include "platform/game_services/GameServicesStore.h"

namespace ww {

class MemoryGameServicesStore final : public GameServicesStore {
 public:
  std::vector<AchievementRecord> loadAchievements() override;
  std::vector<ScoreRecord> loadScores() override { return scores_; }
  bool saveAchievement(const AchievementRecord& record) override;
  bool addScore(const ScoreRecord& record) override;
  bool persistent() const override { return false; }

 private:
  std::vector<AchievementRecord> achievements_;
  std::vector<ScoreRecord> scores_;
};

}  // namespace ww
