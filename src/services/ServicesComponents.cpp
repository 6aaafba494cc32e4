// Services component types: advertising placements and promotion pop-ups,
// the game-services bridge, the rating prompt and links.
// Folder depends on: common, player_data, progression (and platform/).
#include "services/ServicesComponents.h"

#include "platform/core/TypeRegistry.h"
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
  auto& r = TypeRegistry::global();
  r.add<GoogleAd>("GoogleAd")
      .field("Android_adID", &GoogleAd::Android_adID)
      .field("iOS_adID", &GoogleAd::iOS_adID)
      .field("isMenu", &GoogleAd::isMenu)
      .field("adIDFinal", &GoogleAd::adIDFinal)
      .op("showBannerAd", &GoogleAd::showBannerAd)
      .op("FecharAd", &GoogleAd::FecharAd);
  // The class-wide MostrarAposJoinRoom does what ShowAd does; scene events
  // reach it under its own name through the component.
  r.add<GoogleInterstitialAd>("GoogleInterstitialAd")
      .field("adIDAndroid", &GoogleInterstitialAd::adIDAndroid)
      .field("adIDiPhone", &GoogleInterstitialAd::adIDiPhone)
      .field("adIDFinal", &GoogleInterstitialAd::adIDFinal)
      .op("ShowAd", &GoogleInterstitialAd::ShowAd)
      .op("MostrarAposJoinRoom", &GoogleInterstitialAd::ShowAd);
  r.add<GoogleRewardScript>("GoogleRewardScript")
      .field("btnAd", &GoogleRewardScript::btnAd)
      .field("gotCoinsAudio", &GoogleRewardScript::gotCoinsAudio)
      .field("adIDAndroid", &GoogleRewardScript::adIDAndroid)
      .field("adIDIPhone", &GoogleRewardScript::adIDIPhone)
      .field("adIDFinal", &GoogleRewardScript::adIDFinal)
      .field("viuAd", &GoogleRewardScript::viuAd)
      .op("ShowAd", &GoogleRewardScript::ShowAd);
  r.add<InterCustomAd>("InterCustomAd")
      .field("popUpAd", &InterCustomAd::popUpAd)
      .field("linkAndroid", &InterCustomAd::linkAndroid)
      .field("linkIOS", &InterCustomAd::linkIOS)
      .op("FecharAd", &InterCustomAd::FecharAd)
      .op("ClickAd", &InterCustomAd::ClickAd);
  r.add<OtherAppPromo>("OtherAppPromo")
      .field("popUpAd", &OtherAppPromo::popUpAd)
      .field("linkAndroid", &OtherAppPromo::linkAndroid)
      .field("linkIOS", &OtherAppPromo::linkIOS)
      .op("ClickAd", &OtherAppPromo::ClickAd);
  r.add<PlayGamesScript>("PlayGamesScript");
  r.add<ShowPlayStuff>("ShowPlayStuff")
      .op("MostrarConquistas", &ShowPlayStuff::MostrarConquistas)
      .op("MostrarLeaderBoards", &ShowPlayStuff::MostrarLeaderBoards);
  r.add<RateUsScreen>("RateUsScreen")
      .field("LinkParaDarRateAndroid", &RateUsScreen::LinkParaDarRateAndroid)
      .field("linkIDAppiPhone", &RateUsScreen::linkIDAppiPhone)
      .field("TelaDarRate", &RateUsScreen::TelaDarRate)
      .op("CliqueRatearDps", &RateUsScreen::CliqueRatearDps)
      .op("RatearAgora", &RateUsScreen::RatearAgora)
      .op("NaoMostrarNovamente", &RateUsScreen::NaoMostrarNovamente);
  r.add<IrParaSite>("IrParaSite").field("URL", &IrParaSite::URL).op("GoToSite", &IrParaSite::GoToSite);
}

}  // namespace ww
