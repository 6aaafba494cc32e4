// Banner creation at the bottom in the smart size, and its removal.
#include "services/GoogleAd.h"

#include "platform/EngineDoor.h"
#include "services/PlatformAdIds.h"
#include "services/QuietCall.h"

namespace ww {

// Creates and loads a bottom banner on request, or at start where isMenu is set, and keeps it in
// bannerAd so that FecharAd can find it later. The provider's work runs inside callQuietly, so a
// throw there is logged and the game goes on.
void GoogleAd::start() {
  if (isMenu) showBannerAd();
}

void GoogleAd::showBannerAd() {
  choosePlatformAdId(adIDFinal, {Android_adID, iOS_adID}, false);
  request = AdRequest{};
  AdProvider* provider = ads();
  // With no ad service the identifier and request are already renewed, but bannerAd stays as it
  // was.
  if (!provider) return;
  callQuietly("banner request", [&] {
    bannerAd = provider->createBanner(adIDFinal, AdSize::SmartBanner, AdPosition::Bottom);
    bannerAd->load(request);
  });
}

void GoogleAd::FecharAd() {
  if (!bannerAd) return;
  callQuietly("banner removal", [&] {
    bannerAd->destroy();
    bannerAd->hide();
  });
}

void GoogleAd::describe(TypeBuilder<GoogleAd>& type) {
  type.field("Android_adID", &GoogleAd::Android_adID)
      .field("iOS_adID", &GoogleAd::iOS_adID)
      .field("isMenu", &GoogleAd::isMenu)
      .field("adIDFinal", &GoogleAd::adIDFinal)
      .op("showBannerAd", &GoogleAd::showBannerAd)
      .op("FecharAd", &GoogleAd::FecharAd);
}

}  // namespace ww
