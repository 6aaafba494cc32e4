// The full-screen interstitial: one handle for the whole application, always
// loading or ready in the background. Every start of the component, every
// failed load and every close asks for a fresh one; scene events show it.
#pragma once
#include <memory>
#include <string>

#include "common/ClassWide.h"
#include "platform/EngineDoor.h"

namespace ww {

class GoogleInterstitialAd : public Component {
 public:
  static void describe(TypeBuilder<GoogleInterstitialAd>& type);  // scene-data fields and bound operations
  static inline std::shared_ptr<InterstitialAd>& interstitial = classWide.interstitial;  // replaced by every request
  std::string adIDAndroid = "whirlwind-interstitial-android";
  std::string adIDiPhone = "whirlwind-interstitial-ios";
  std::string adIDFinal;  // kept as it is on any other platform

  void start() override;

  void ShowAd();
  static void MostrarAposJoinRoom();  // shows the loaded interstitial; nothing when none is loaded

 private:
  void RequestInterstitial();
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();
};

}  // namespace ww
