// The daily missions board: three slot cards side by side (a running or
// finished mission with its bar, prize and collect button, or the
// come-back-tomorrow card with its buy-a-mission button), the big-reward row
// below, and the DailyMissionsCollect settings that tie its widgets together.
#pragma once
#include "SceneJson.h"

namespace menugen {

class MissionsBoard {
 public:
  static constexpr int kSlots = 3;

  static Json overlay();
  static Json component();  // DailyMissionsCollect, for the long-lived systems object

 private:
  static Json slot(int n);
  static Json missionFace(int n);
  static Json tomorrowFace(int n);
  static Json bigRewardRow();
};

}  // namespace menugen
