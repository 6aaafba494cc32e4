// The shared rewarded placement: load with a unit id, show through the provider.
#include "platform/ads/RewardedVideo.h"

#include <fmt/format.h>

#include "platform/ads/AdProvider.h"
#include "platform/core/Log.h"

namespace ww {

RewardedVideo::RewardedVideo(AdProvider& provider) : AdUnit(provider, {}) {}

void RewardedVideo::load(const AdRequest& /*request*/, std::string unitId) {
  if (isLoading()) return;  // the pending load answers, under the id it was asked with
  setUnitId(std::move(unitId));
  requestLoad();
}

bool RewardedVideo::show() {
  AdProvider* owner = provider();
  if (!owner || !isLoaded()) {
    log::warning(fmt::format("ads: rewarded video \"{}\" shown before it loaded", unitId()));
    return false;
  }
  return owner->present(*this, FullScreenAdKind::Rewarded);
}

}  // namespace ww
