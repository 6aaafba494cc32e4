// Interstitial handles: load and show through the provider.
#include "platform/ads/InterstitialAd.h"

#include <fmt/format.h>

#include "platform/ads/AdProvider.h"
#include "platform/core/Log.h"

namespace ww {

// Sends loading through the shared request in AdUnit and showing to the provider, which receives
// the handle and the kind to present.
InterstitialAd::InterstitialAd(AdProvider& provider, std::string unitId) : AdUnit(provider, std::move(unitId)) {}

void InterstitialAd::load(const AdRequest& /*request*/) { requestLoad(); }

bool InterstitialAd::show() {
  AdProvider* owner = provider();
  // A provider that is gone and a handle not loaded give the same warning.
  if (!owner || !isLoaded()) {
    log::warning(fmt::format("ads: interstitial \"{}\" shown before it loaded", unitId()));
    return false;
  }
  return owner->present(*this, FullScreenAdKind::Interstitial);
}

}  // namespace ww
