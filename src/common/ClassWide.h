// The values the game keeps for the whole program rather than per object:
// the match flags and counters, the effects switch, the scene's shared sound
// emitter, the current interstitial and the match pacing. They live here so
// one call puts them all back and a match start clears its flags; the
// classes that own them by name reach them through references.
// Depends on: platform/core (Ref). The holders' types are only named here.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/EngineDoor.h"

namespace ww {

class SoundManager;
class InterstitialAd;

struct MatchValues {
  bool isGaming = false;             // the timed match's clock runs
  bool isValendo = false;            // a time attack is running
  int32_t qtdTotalDestruiveis = 0;   // destructible objects on the map
  int32_t qtdAtualDestruidos = 0;    // of those, wrecked so far
  float tempoDeGameplay = 0;         // seconds of the time attack so far
};

struct ClassWideValues {
  MatchValues match;
  bool isMuted = true;                           // true lets sound effects play
  Ref<SoundManager> emissor;                     // the scene's emitter, shared by the whole program
  std::shared_ptr<InterstitialAd> interstitial;  // replaced by every request
  int32_t matchesSinceLast = 0;                  // matches since the last interstitial; not saved
  double lastImpactBuzz = -1e9;                  // unscaled time an impact last vibrated the device
  Ref<Camera> shakenCamera;                      // the camera impacts shake, looked up again only once it is off
};

extern ClassWideValues classWide;

// Everything back to the values of a fresh program.
void resetClassWide();

// A match scene starts: neither match's clock runs until its countdown ends.
void clearMatchFlags();

// The share of the map wrecked, out of `whole` (100 for a percentage): one
// correctly rounded division, so every exact share is exact (3 of 5 is 60,
// not 60.000004); 0 on a map without destructible objects.
double destructionShare(int32_t destroyed, int32_t total, double whole);
double destructionPercentage();  // of the running match, out of 100

}  // namespace ww
