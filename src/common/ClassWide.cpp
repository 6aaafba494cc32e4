// The one home of the program-wide values, and the destruction share.
#include "common/ClassWide.h"

namespace ww {

constinit ClassWideValues classWide{};

void resetClassWide() { classWide = ClassWideValues{}; }

void clearMatchFlags() {
  classWide.match.isGaming = false;
  classWide.match.isValendo = false;
}

double destructionShare(int32_t destroyed, int32_t total, double whole) {
  if (total <= 0) return 0.0;
  // whole * destroyed is exact, so only the division rounds.
  return whole * static_cast<double>(destroyed) / static_cast<double>(total);
}

double destructionPercentage() {
  return destructionShare(classWide.match.qtdAtualDestruidos, classWide.match.qtdTotalDestruiveis, 100.0);
}

}  // namespace ww
