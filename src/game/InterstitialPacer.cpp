// Pacing of the interstitial.
#include "game/InterstitialPacer.h"

#include "services/GoogleInterstitialAd.h"
#include "platform/EngineDoor.h"

namespace ww {

void InterstitialPacer::ShowEveryFewMatches() {
  // With everyMatches at 3, the first two calls count 1 and 2 and return; the third resets the
  // count and shows the ad. Values below 1 act as 1, showing it on every call.
  if (++matchesSinceLast < (everyMatches < 1 ? 1 : everyMatches)) return;
  matchesSinceLast = 0;
  GoogleInterstitialAd::MostrarAposJoinRoom();
}

void InterstitialPacer::describe(TypeBuilder<InterstitialPacer>& type) {
  type.field("everyMatches", &InterstitialPacer::everyMatches)
      .op("ShowEveryFewMatches", &InterstitialPacer::ShowEveryFewMatches);
}

}  // namespace ww
