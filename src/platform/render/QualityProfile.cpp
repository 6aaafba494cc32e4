// The table of quality levels, from the cheapest (Low) to the finest
// (High); out-of-range levels take the nearest end.
#include "platform/render/QualityProfile.h"

namespace ww {

QualityProfile QualityProfile::forLevel(int level) {
  if (level <= 0) return {0, 0.6f, false, ShadowMode::none, 0.25f, 400};
  if (level == 1) return {1, 0.85f, true, ShadowMode::planar, 0.6f, 1500};
  return {2, 1.0f, true, ShadowMode::mapped, 1.0f, 4000};
}

}  // namespace ww
