// Requests, the five notification handlers and showing of the shared
// interstitial. Handlers are tied to this component, so a component whose
// scene is gone no longer answers (the next start requests afresh).
#include "services/GoogleInterstitialAd.h"

#include "platform/EngineDoor.h"
#include "services/PlatformAdIds.h"
#include "services/QuietCall.h"

namespace ww {

void GoogleInterstitialAd::start() { RequestInterstitial(); }

void GoogleInterstitialAd::RequestInterstitial() {
  choosePlatformAdId(adIDFinal, {adIDAndroid, adIDiPhone}, true);
  AdProvider* provider = ads();
  if (!provider) return;
  callQuietly("interstitial request", [&] {
    interstitial = provider->createInterstitial(adIDFinal);
    interstitial->loaded.add(*this, [this] { HandleOnAdLoaded(); });
    interstitial->failedToLoad.add(*this, [this](const AdError&) { HandleOnAdFailedToLoad(); });
    // Its opening needs no answer.
    interstitial->closed.add(*this, [this] { HandleOnAdClosed(); });
    interstitial->leavingApplication.add(*this, [this] { HandleOnAdLeavingApplication(); });
    interstitial->load(AdRequest{});
  });
}

void GoogleInterstitialAd::HandleOnAdLoaded() { log::info("HandleAdLoaded event received"); }

void GoogleInterstitialAd::HandleOnAdFailedToLoad() { RequestInterstitial(); }

void GoogleInterstitialAd::HandleOnAdClosed() { RequestInterstitial(); }

void GoogleInterstitialAd::HandleOnAdLeavingApplication() { log::info("HandleAdLeavingApplication event received"); }

void GoogleInterstitialAd::ShowAd() { MostrarAposJoinRoom(); }

void GoogleInterstitialAd::MostrarAposJoinRoom() {
  if (!interstitial || !interstitial->isLoaded()) return;
  callQuietly("interstitial show", [] { interstitial->show(); });
}

void GoogleInterstitialAd::describe(TypeBuilder<GoogleInterstitialAd>& type) {
  // The class-wide MostrarAposJoinRoom does what ShowAd does; scene events
  // reach it under its own name through the component.
  type.field("adIDAndroid", &GoogleInterstitialAd::adIDAndroid)
      .field("adIDiPhone", &GoogleInterstitialAd::adIDiPhone)
      .field("adIDFinal", &GoogleInterstitialAd::adIDFinal)
      .op("ShowAd", &GoogleInterstitialAd::ShowAd)
      .op("MostrarAposJoinRoom", &GoogleInterstitialAd::ShowAd);
}

}  // namespace ww
