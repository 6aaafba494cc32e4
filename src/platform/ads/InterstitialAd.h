// A full-screen card shown between rounds. Each handle loads once and shows
// once; the game makes a fresh one for the next. Once shown it stays until
// the player closes it (or the provider's auto-close for headless runs).
// Notification order: loaded, then opening, then closed; leavingApplication
// in between if the player taps the card's link.
#pragma once
#include <string>

#include "platform/ads/AdUnit.h"

namespace ww {

class InterstitialAd final : public AdUnit {
 public:
  void load(const AdRequest& request);  // loaded or failedToLoad on a later frame
  // False (and a warning) unless loaded and no other full-screen ad is up.
  // Uses the loaded content up: isLoaded() is false afterwards.
  bool show();

  AdEvent<> opening;             // the frame it went up
  AdEvent<> closed;              // the frame it came down
  AdEvent<> leavingApplication;  // its link was opened

 private:
  friend class AdProvider;
  InterstitialAd(AdProvider& provider, std::string unitId);
};

}  // namespace ww
