// The one rewarded-video placement of the application, owned by the provider. A shown
// video counts down, then rewards the player and closes by itself; closed early, it
// gives closed without rewarded. Order: loaded; opening, started; rewarded, closed;
// leavingApplication whenever the card's link opens. Handlers stay for the whole run.
#pragma once
#include <string>

#include "platform/ads/AdUnit.h"

namespace ww {

class RewardedVideo final : public AdUnit {
 public:
  void load(const AdRequest& request, std::string unitId);  // loaded or failedToLoad on a later frame
  // False (and a warning) unless loaded and no other full-screen ad is up.
  // Uses the loaded content up: isLoaded() is false afterwards.
  bool show();

  AdEvent<> opening;
  AdEvent<> started;                    // the countdown began
  AdEvent<const AdReward&> rewarded;    // the countdown ran out
  AdEvent<> closed;
  AdEvent<> leavingApplication;

 private:
  friend class AdProvider;
  explicit RewardedVideo(AdProvider& provider);
};

}  // namespace ww
