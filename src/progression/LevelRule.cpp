// Level requirements and the award loop over the saved level and XP.
#include "progression/LevelRule.h"

#include <algorithm>
#include <limits>

#include "player_data/SavedKeys.h"

namespace ww {

int32_t LevelRule::requirement(int32_t level) { return level == 0 ? 500 : clampToInt32(int64_t{level} * 1000); }

LevelRule::Award LevelRule::pay(int32_t xp, int32_t levelCap, const Steps& steps) {
  Award award;
  award.levelBefore = saved::level.get();
  award.xpBefore = saved::xp.get();
  // The requirement is read again from the saved level on every turn, so one
  // award can cross several levels.
  while (xp != 0) {
    const int32_t level = saved::level.get();
    const int32_t xpInLevel = saved::xp.get();
    if (level == std::numeric_limits<int32_t>::max()) {  // no level above: the XP only adds up
      if (steps.beforeAdd) steps.beforeAdd(level, xpInLevel);
      saved::xp.add(xp);
      return award;
    }
    // XP saved above the requirement already pays for the level.
    const int32_t rest = std::max(saturatingAdd(requirement(level), -int64_t{xpInLevel}), 0);
    if (xp < rest) {
      if (steps.beforeAdd) steps.beforeAdd(level, xpInLevel);
      saved::xp.add(xp);
      return award;
    }
    if (steps.beforeLevelUp) steps.beforeLevelUp(level, xpInLevel);
    const int32_t next = level + 1;
    saved::level.set(next);
    saved::xp.set(0);
    ++award.levelsGained;
    if (next == levelCap) return award;
    xp -= rest;
  }
  return award;
}

}  // namespace ww
