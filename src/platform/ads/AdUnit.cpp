// The load request every ad handle shares.
#include "platform/ads/AdUnit.h"

#include <fmt/format.h>

#include "platform/ads/AdProvider.h"
#include "platform/core/Log.h"

namespace ww {

// Puts three checks in front of the provider, so a refused call leaves the handle's state
// untouched.
AdUnit::AdUnit(AdProvider& provider, std::string unitId) : provider_(&provider), unitId_(std::move(unitId)) {}

void AdUnit::requestLoad() {
  AdProvider* owner = provider();
  if (!owner) {
    log::warning(fmt::format("ads: load of unit \"{}\" ignored: the ad provider is gone", unitId_));
    return;
  }
  if (silenced()) {
    log::warning(fmt::format("ads: load of unit \"{}\" ignored: it was destroyed", unitId_));
    return;
  }
  if (loading_) return;
  // Set before the call, so a further request made while the provider handles this one returns at
  // the check above.
  loading_ = true;
  owner->requestLoad(*this);
}

}  // namespace ww
