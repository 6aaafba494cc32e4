// Pacing of the interstitial.
#include "game/InterstitialPacer.h"

#include "services/GoogleInterstitialAd.h"

namespace ww {


void InterstitialPacer::ShowEveryFewMatches() {
  if (++matchesSinceLast < (everyMatches < 1 ? 1 : everyMatches)) return;
  matchesSinceLast = 0;
  GoogleInterstitialAd::MostrarAposJoinRoom();
}

}  // namespace ww
