// The panels that open by themselves when the menu starts: the daily login
// reward (DailyRewardScript), the rating prompt every tenth start
// (RateUsScreen), and the two promotion pop-ups (InterCustomAd from the sixth
// start, OtherAppPromo until its link is followed).
#pragma once
#include "SceneJson.h"

namespace menugen {

class RewardAndPrompts {
 public:
  // Store identifiers and links: settings, set here once.
  static constexpr const char* kAndroidPackage = "com.whirlwindarcade.whirlwind";
  static constexpr const char* kIosAppId = "0000000001";
  static constexpr const char* kPromoAndroid = "market://details?id=com.whirlwindarcade.blocktower";
  static constexpr const char* kPromoIosId = "0000000002";
  static constexpr const char* kMoreGamesAndroid = "market://search?q=pub:WhirlwindArcade";
  static constexpr const char* kMoreGamesIos = "https://apps.apple.com/developer/id0000000003";

  static Json dailyRewardOverlay();
  static Json dailyRewardComponent();  // for the systems object
  static Json ratePromptOverlay();
  static Json promoInterstitialOverlay();
  static Json promoOtherAppOverlay();
  static Json serviceComponents();     // ads, rating prompt and promotions, for the services object
};

}  // namespace menugen
