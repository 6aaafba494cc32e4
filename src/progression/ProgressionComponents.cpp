// Progression component types: levels, daily missions and their counting,
// the daily login reward.
// Folder depends on: common, player_data, shell (and platform/).
#include "progression/ProgressionComponents.h"

#include "platform/EngineDoor.h"
#include "progression/DailyMissionsCollect.h"
#include "progression/DailyMissionsManager.h"
#include "progression/DailyRewardScript.h"
#include "progression/LevelSystemCalculator.h"
#include "progression/MissionCompletedPopUp.h"

namespace ww {

void registerProgressionComponents() {
  TypeRegistry& r = TypeRegistry::global();
  r.addDescribed<MissionCompletedPopUp>("MissionCompletedPopUp");
  r.addDescribed<DailyMissionsManager>("DailyMissionsManager");
  r.addDescribed<DailyMissionsCollect>("DailyMissionsCollect");

  r.addDescribed<LevelSystemCalculator>("LevelSystemCalculator");

  r.addDescribed<DailyRewardScript>("DailyRewardScript");
}

}  // namespace ww
