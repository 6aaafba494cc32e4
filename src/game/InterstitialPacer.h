// Decides in the scene when the full-screen interstitial is shown: on every
// `everyMatches`-th call of ShowEveryFewMatches() in this run (the menu's
// play buttons call it as a map starts loading), so a player never sees one
// before every match. The interstitial component itself never decides.
#pragma once
#include <cstdint>

#include "common/ClassWide.h"
#include "platform/EngineDoor.h"

namespace ww {

class InterstitialPacer : public Component {
 public:
  static void describe(TypeBuilder<InterstitialPacer>& type);  // scene-data fields and bound operations
  int32_t everyMatches = 3;
  static inline int32_t& matchesSinceLast = classWide.matchesSinceLast;  // for the whole run; not saved

  void ShowEveryFewMatches();
};

}  // namespace ww
