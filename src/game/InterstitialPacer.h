// Decides in the scene when the full-screen interstitial is shown: on every
// `everyMatches`-th call of ShowEveryFewMatches() in this run (the results
// screens call it on their way back to the menu), so a player never sees one
// after every match. The interstitial component itself never decides.
#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace ww {

class InterstitialPacer : public Component {
 public:
  int32_t everyMatches = 3;
  static int32_t matchesSinceLast;  // for the whole run; not saved

  void ShowEveryFewMatches();
};

}  // namespace ww
