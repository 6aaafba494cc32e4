// The level rule shared by the results screen and the daily reward: what a
// level asks for and how an award crosses levels up to the cap.
#include "player_data/SavedKeys.h"
#include "progression/LevelRule.h"
#include "progression/ProgressionTestSupport.h"

using namespace ww;
using namespace ww::test;

TEST(LevelRuleRequirement, FiveHundredAtZeroThenLevelTimesAThousand) {
  EXPECT_EQ(LevelRule::requirement(0), 500);
  EXPECT_EQ(LevelRule::requirement(1), 1000);
  EXPECT_EQ(LevelRule::requirement(2), 2000);
  EXPECT_EQ(LevelRule::requirement(49), 49000);
}

using LevelRuleAward = ProgressionTest;

TEST_F(LevelRuleAward, CrossesLevelsAndStopsAtTheCap) {
  struct Case {
    int32_t level, xp, award;
    int32_t endLevel, endXP, gained;
  };
  const Case cases[] = {
      {0, 0, 500, 1, 0, 1},          // exactly the requirement
      {0, 0, 499, 0, 499, 0},
      {0, 0, 700, 1, 200, 1},
      {1, 800, 3700, 3, 1500, 2},    // 200 finish level 1, 2000 level 2
      {0, 0, 45500, 10, 0, 10},      // 500 + 500 x 10 x 9
      {0, 0, 1225500, 50, 0, 50},
      {49, 48000, 10000, 50, 0, 1},  // the 9000 left over are lost
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    saved::level.set(c.level);
    saved::xp.set(c.xp);
    const LevelRule::Award award = LevelRule::pay(c.award, 50);
    EXPECT_EQ(saved::level.get(), c.endLevel) << c.award;
    EXPECT_EQ(saved::xp.get(), c.endXP) << c.award;
    EXPECT_EQ(award.levelsGained, c.gained) << c.award;
    EXPECT_EQ(award.levelBefore, c.level);
    EXPECT_EQ(award.xpBefore, c.xp);
  }
}

// The saved level and XP are whatever the file holds, however far out of range.
TEST_F(LevelRuleAward, LevelsAndXpFarOutOfRangeNeverOverflow) {
  EXPECT_EQ(LevelRule::requirement(INT32_MAX), INT32_MAX);
  EXPECT_EQ(LevelRule::requirement(-5), 500);
  const struct {
    int32_t level, xp, award;
  } cases[] = {{INT32_MAX, 0, 1000}, {INT32_MAX, INT32_MIN, INT32_MAX}, {-3, -7, 2000}, {2147483, 0, INT32_MAX}};
  for (const auto& c : cases) {
    saved::level.set(c.level);
    saved::xp.set(c.xp);
    LevelRule::pay(c.award, 50);
    EXPECT_GE(saved::level.get(), c.level) << c.level;
  }
}
