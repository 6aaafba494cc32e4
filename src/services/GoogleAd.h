// The bottom banner: made and loaded on request (or at start on menu
// screens), shown by the ad service once loaded, and removed on request.
// The banner belongs to this component, so it also goes with its scene.
#pragma once
#include <memory>
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class GoogleAd : public Component {
 public:
  static void describe(TypeBuilder<GoogleAd>& type);  // scene-data fields and bound operations
  std::shared_ptr<BannerAd> bannerAd;
  AdRequest request;
  std::string Android_adID = "whirlwind-banner-android";
  std::string iOS_adID = "whirlwind-banner-ios";
  bool isMenu = false;
  std::string adIDFinal;  // kept as it is on any other platform

  void start() override;

  void showBannerAd();
  void FecharAd();
};

}  // namespace ww
