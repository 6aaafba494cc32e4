// Pacing of the interstitial.
#include "game/InterstitialPacer.h"

#include "services/GoogleInterstitialAd.h"

namespace ww {

int32_t InterstitialPacer::matchesSinceLast = 0;

void InterstitialPacer::ShowEveryFewMatches() {
  if (++matchesSinceLast < (everyMatches < 1 ? 1 : everyMatches)) return;
  matchesSinceLast = 0;
  GoogleInterstitialAd::MostrarAposJoinRoom();
}

}  // namespace ww
