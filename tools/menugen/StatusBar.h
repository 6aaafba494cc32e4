// The bar along the top that stays over both views and every panel: level
// with its experience bar, coins and gems. Its labels are written every frame
// by StatsScript and MenuStatsScript, so they carry no fixed text.
#pragma once
#include "SceneJson.h"

namespace menugen {

class StatusBar {
 public:
  static constexpr double kHeight = 96;  // panels open below this

  static Json canvas();

 private:
  static Json levelBadge();
  static Json balance(const char* id, const char* labelId, double width, double x, const char* sprite,
                      const char* color);
};

}  // namespace menugen
