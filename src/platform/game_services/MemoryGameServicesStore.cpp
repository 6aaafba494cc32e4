// The memory store: records kept in vectors, achievements replaced by id.
#include "platform/game_services/MemoryGameServicesStore.h"

#include <algorithm>

namespace ww {

// Records are held in the order they were first saved, so sorting happens on a copy and
// achievements_ keeps its own order.
std::vector<AchievementRecord> MemoryGameServicesStore::loadAchievements() {
  std::vector<AchievementRecord> sorted = achievements_;
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  return sorted;
}

// At most one record exists per id: a match is overwritten whole, even by lower progress, and only
// an unknown id is appended.
bool MemoryGameServicesStore::saveAchievement(const AchievementRecord& record) {
  for (AchievementRecord& kept : achievements_) {
    if (kept.id != record.id) continue;
    kept = record;
    return true;
  }
  achievements_.push_back(record);
  return true;
}

bool MemoryGameServicesStore::addScore(const ScoreRecord& record) {
  scores_.push_back(record);
  return true;
}

}  // namespace ww
