// Game-services records beside the saved state in key-value storage: what
// one store wrote, a store opened later reads back exactly and in order;
// damaged items are skipped, and a refused write says so.
#include <gtest/gtest.h>

#include <limits>

#include "platform/game_services/KeyValueGameServicesStore.h"
#include "platform/prefs/MemoryKeyValueStorage.h"

namespace ww {
namespace {

TEST(KeyValueGameServicesStore, RecordsComeBackExactlyAndInPostingOrder) {
  MemoryKeyValueStorage storage;
  const std::string oddId = std::string("odd\0id|%", 8);
  {
    KeyValueGameServicesStore store(storage, "ww");
    EXPECT_TRUE(store.saveAchievement({"first_match", 12.345678901234567, false}));
    EXPECT_TRUE(store.saveAchievement({oddId, 100, true}));
    EXPECT_TRUE(store.saveAchievement({"first_match", 50.5, false}));
    for (int64_t score : {int64_t{30}, int64_t{10}, std::numeric_limits<int64_t>::min(), int64_t{20}})
      EXPECT_TRUE(store.addScore({"best|city", score}));
  }
  KeyValueGameServicesStore reopened(storage, "ww");
  std::vector<AchievementRecord> achievements = reopened.loadAchievements();
  ASSERT_EQ(achievements.size(), 2u);
  EXPECT_EQ(achievements[0], (AchievementRecord{"first_match", 50.5, false}));
  EXPECT_EQ(achievements[1], (AchievementRecord{oddId, 100, true}));
  std::vector<ScoreRecord> scores = reopened.loadScores();
  ASSERT_EQ(scores.size(), 4u);
  EXPECT_EQ(scores[0].score, 30);
  EXPECT_EQ(scores[2].score, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(scores[3], (ScoreRecord{"best|city", 20}));
  EXPECT_TRUE(KeyValueGameServicesStore(storage, "other").loadScores().empty());
}

TEST(KeyValueGameServicesStore, DamagedItemsAreSkippedAndRefusedWritesReported) {
  MemoryKeyValueStorage storage;
  KeyValueGameServicesStore store(storage, "ww");
  EXPECT_TRUE(store.addScore({"city", 5}));
  storage.set("ww:gs:s:0000000001", "no bar");
  storage.set("ww:gs:a:broken", "4049000000000000|2");
  EXPECT_EQ(store.loadScores(), (std::vector<ScoreRecord>{{"city", 5}}));
  EXPECT_TRUE(store.loadAchievements().empty());
  EXPECT_TRUE(store.addScore({"city", 6}));  // after the damaged item, never over it
  EXPECT_EQ(store.loadScores().back(), (ScoreRecord{"city", 6}));
  storage.refuseWrites(true);
  EXPECT_FALSE(store.addScore({"city", 7}));
  EXPECT_FALSE(store.saveAchievement({"x", 1, false}));
}

}  // namespace
}  // namespace ww
