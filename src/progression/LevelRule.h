// The rule that turns experience points into player levels: what each level
// asks for, and paying an amount into the saved level and XP. The results
// screen and the daily login reward both pay XP through it, so the two can
// never disagree about a level.
#pragma once
#include <cstdint>
#include <functional>

namespace ww {

class LevelRule {
 public:
  // What was saved before an award and how many levels it crossed.
  struct Award {
    int32_t levelBefore = 0;
    int32_t xpBefore = 0;
    int32_t levelsGained = 0;
  };

  // Optional calls made during an award, each with the saved level and XP
  // of that turn, before the turn saves anything: the results screen's bar
  // takes its start fill from them.
  struct Steps {
    std::function<void(int32_t level, int32_t xpInLevel)> beforeAdd;      // the rest stays in this level
    std::function<void(int32_t level, int32_t xpInLevel)> beforeLevelUp;  // this turn leaves the level
  };

  // XP needed to leave a level: 500 at level 0, level x 1000 above.
  static int32_t requirement(int32_t level);

  // Adds xp to the saved "LVLAtual"/"XPAtual", crossing as many levels as
  // it pays for; reaching levelCap ends the award and the rest is lost. The
  // caller decides what happens at the cap before calling (nothing here
  // refuses an award that starts at the cap).
  static Award pay(int32_t xp, int32_t levelCap, const Steps& steps = {});
};

}  // namespace ww
