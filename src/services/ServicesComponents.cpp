// Services component types: advertising placements and promotion pop-ups,
// the game-services bridge, the rating prompt and links.
// Folder depends on: common, player_data, progression (and platform/).
#include "services/ServicesComponents.h"

#include "platform/EngineDoor.h"
#include "services/GoogleAd.h"
#include "services/GoogleInterstitialAd.h"
#include "services/GoogleRewardScript.h"
#include "services/InterCustomAd.h"
#include "services/IrParaSite.h"
#include "services/OtherAppPromo.h"
#include "services/PlayGamesScript.h"
#include "services/RateUsScreen.h"
#include "services/ShowPlayStuff.h"

namespace ww {

void registerServicesComponents() {
  TypeRegistry& r = TypeRegistry::global();
  r.addDescribed<GoogleAd>("GoogleAd");
  r.addDescribed<GoogleInterstitialAd>("GoogleInterstitialAd");
  r.addDescribed<GoogleRewardScript>("GoogleRewardScript");
  r.addDescribed<InterCustomAd>("InterCustomAd");
  r.addDescribed<OtherAppPromo>("OtherAppPromo");
  r.add<PlayGamesScript>("PlayGamesScript");
  r.addDescribed<ShowPlayStuff>("ShowPlayStuff");
  r.addDescribed<RateUsScreen>("RateUsScreen");
  r.addDescribed<IrParaSite>("IrParaSite");
}

}  // namespace ww
