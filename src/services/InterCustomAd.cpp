// Start counting, the open / retire rule, closing and following the link.
#include "services/InterCustomAd.h"

#include "common/Device.h"
#include "player_data/SavedKeys.h"
#include "services/StoreLinks.h"
#include "platform/EngineDoor.h"

namespace ww {
namespace {

constexpr int32_t kStartsBeforeFirstShow = 6;
constexpr int32_t kMostDismissals = 4;      // above this it never opens again
constexpr int32_t kRetiredByLink = 5;

}  // namespace

void InterCustomAd::start() {
  GameObject* popUp = popUpAd.get();
  if (!popUp) return;
  saved::promoStarts.add(1);
  if (saved::promoDismissed.get() > kMostDismissals || saved::promoStarts.get() < kStartsBeforeFirstShow) {
    popUp->setActive(false);
    return;
  }
  AtivarInter();
}

void InterCustomAd::AtivarInter() {
  if (GameObject* popUp = popUpAd.get()) popUp->setActive(true);
}

void InterCustomAd::FecharAd() {
  GameObject* popUp = popUpAd.get();
  if (!popUp) return;
  popUp->setActive(false);
  saved::promoDismissed.add(1);
}

// The pop-up stays open: the player closes it, which also counts.
void InterCustomAd::ClickAd() {
  if (platformKind() == PlatformKind::IOS)
    openLink(StoreLinks::iosAppPage(linkIOS));
  else
    openLink(linkAndroid);
  if (popUpAd) saved::promoDismissed.set(kRetiredByLink);
}

void InterCustomAd::describe(TypeBuilder<InterCustomAd>& type) {
  type.field("popUpAd", &InterCustomAd::popUpAd)
      .field("linkAndroid", &InterCustomAd::linkAndroid)
      .field("linkIOS", &InterCustomAd::linkIOS)
      .op("FecharAd", &InterCustomAd::FecharAd)
      .op("ClickAd", &InterCustomAd::ClickAd);
}

}  // namespace ww
