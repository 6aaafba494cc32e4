// Banner handles: load, visibility and size from the provider's screen.
#include "platform/ads/BannerAd.h"

#include "platform/ads/AdProvider.h"

namespace ww {

BannerAd::BannerAd(AdProvider& provider, std::string unitId, AdSize size, AdPosition position)
    : AdUnit(provider, std::move(unitId)), size_(size), position_(position) {}

void BannerAd::load(const AdRequest& /*request*/) { requestLoad(); }

void BannerAd::destroy() { destroyed_ = true; }

int BannerAd::widthPixels() const {
  AdProvider* owner = provider();
  return owner ? owner->screenWidth() : 0;
}

int BannerAd::heightPixels() const {
  AdProvider* owner = provider();
  return owner ? owner->smartBannerHeight() : 0;
}

}  // namespace ww
