// The level rule shared by the results screen and the daily reward: what a
// level asks for and how an award crosses levels up to the cap.
#include <limits>
#include <string>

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

// Saved values at the 32-bit limits: requirements saturate, XP saved beyond a
// level's requirement pays for that level, and nothing wraps.
TEST_F(LevelRuleAward, NothingWrapsAtTheLimits) {
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(LevelRule::requirement(top), top);
  EXPECT_EQ(LevelRule::requirement(2147484), top);
  EXPECT_EQ(LevelRule::requirement(2147483), 2147483000);
  struct Case {
    int32_t level, xp, award;
    int32_t endLevel, endXP;
  };
  const Case cases[] = {
      {top, top, 1000, top, top},      // the top level only adds XP, and that stops at the top
      {top, 0, 10000, top, 10000},
      {top - 1, 0, top, top, 0},       // the last level there is
      {5, top, 1000, 6, 1000},         // the saved XP already paid for level 5
      {0, std::numeric_limits<int32_t>::min(), 100, 0, 100},
      {3000000, 0, top - 1, 3000000, top - 1},  // a requirement too big for 32 bits
      {3000000, 0, top, 3000001, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.xp) + " " + std::to_string(c.award));
    saved::level.set(c.level);
    saved::xp.set(c.xp);
    LevelRule::pay(c.award, 50);
    EXPECT_EQ(saved::level.get(), c.endLevel);
    EXPECT_EQ(saved::xp.get(), c.endXP);
  }
}
