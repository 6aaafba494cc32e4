// Showing the promotion by the saved "followed" flag, and following its link.
#include "services/OtherAppPromo.h"

#include "common/Device.h"
#include "player_data/SavedKeys.h"
#include "platform/EngineDoor.h"

namespace ww {
namespace {

// Shows or hides the pop-up once per start from a saved flag, which ClickAd sets after opening the
// platform's link.
constexpr int32_t kLinkFollowed = 1;

}  // namespace

void OtherAppPromo::start() {
  GameObject* popUp = popUpAd.get();
  if (!popUp) return;
  // Any saved value other than 1 shows the pop-up.
  popUp->setActive(saved::otherAppPromoFollowed.get() != kLinkFollowed);
}

void OtherAppPromo::ClickAd() {
  openLink(platformKind() == PlatformKind::IOS ? linkIOS : linkAndroid);
  // The open pop-up is not touched here; the flag takes effect at the next start.
  if (popUpAd) saved::otherAppPromoFollowed.set(kLinkFollowed);
}

void OtherAppPromo::describe(TypeBuilder<OtherAppPromo>& type) {
  type.field("popUpAd", &OtherAppPromo::popUpAd)
      .field("linkAndroid", &OtherAppPromo::linkAndroid)
      .field("linkIOS", &OtherAppPromo::linkIOS)
      .op("ClickAd", &OtherAppPromo::ClickAd);
}

}  // namespace ww
