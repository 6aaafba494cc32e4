// Level requirements and the award loop over the saved level and XP.
#include "progression/LevelRule.h"

#include <algorithm>
#include <limits>

#include "player_data/SavedKeys.h"

namespace ww {

// Saved levels are whatever the file holds: below 0 they ask what level 0 does, and
// the product is taken in 64 bits so a level near the top of the range cannot wrap.
int32_t LevelRule::requirement(int32_t level) {
  if (level <= 0) return 500;
  return static_cast<int32_t>(std::min<int64_t>(int64_t{level} * 1000, std::numeric_limits<int32_t>::max()));
}

LevelRule::Award LevelRule::pay(int32_t xp, int32_t levelCap, const Steps& steps) {
  Award award;
  award.levelBefore = saved::level.get();
  award.xpBefore = saved::xp.get();
  // The requirement is read again from the saved level on every turn, so one
  // award can cross several levels.
  // In 64 bits: a saved XP outside its level's range must not wrap what is left to pay.
  int64_t left = xp;
  while (left != 0) {
    const int32_t level = saved::level.get();
    const int32_t xpInLevel = saved::xp.get();
    const int64_t rest = int64_t{requirement(level)} - xpInLevel;
    if (left < rest) {
      if (steps.beforeAdd) steps.beforeAdd(level, xpInLevel);
      saved::xp.set(static_cast<int32_t>(xpInLevel + left));  // below the requirement, so it fits
      return award;
    }
    if (level == std::numeric_limits<int32_t>::max()) return award;  // no level above to reach
    if (steps.beforeLevelUp) steps.beforeLevelUp(level, xpInLevel);
    saved::level.set(level + 1);
    saved::xp.set(0);
    ++award.levelsGained;
    if (level + 1 == levelCap) return award;
    left -= rest;  // a saved XP past the requirement carries over
  }
  return award;
}

}  // namespace ww
