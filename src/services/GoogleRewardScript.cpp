// Rewarded-video requests, the handlers this screen answers, the one-time
// grant and the button rule. Handlers are tied to this component, so those
// of results screens already gone are dropped by the placement.
#include "services/GoogleRewardScript.h"

#include "platform/EngineDoor.h"
#include "progression/LevelSystemCalculator.h"
#include "services/PlatformAdIds.h"
#include "services/QuietCall.h"

namespace ww {
namespace {

Button* buttonOf(const Ref<GameObject>& object) {
  GameObject* target = object.get();
  return target ? target->getComponent<Button>() : nullptr;
}

}  // namespace

// Loaded, started and leaving-the-application need no answer here: the
// button rule reads the loaded state every physics step.
void GoogleRewardScript::start() {
  viuAd = false;
  AdProvider* provider = ads();
  if (!provider) return;
  callQuietly("rewarded video set-up", [&] {
    rewardBasedVideo = std::static_pointer_cast<RewardedVideo>(provider->rewardedVideo().shared_from_this());
    rewardBasedVideo->failedToLoad.add(*this, [this](const AdError&) { HandleRewardBasedVideoFailedToLoad(); });
    rewardBasedVideo->opening.add(*this, [this] { HandleRewardBasedVideoOpened(); });
    rewardBasedVideo->closed.add(*this, [this] { HandleRewardBasedVideoClosed(); });
  });
  RequestRewardBasedVideo();
}

void GoogleRewardScript::RequestRewardBasedVideo() {
  choosePlatformAdId(adIDFinal, {adIDAndroid, adIDIPhone}, true);
  if (!rewardBasedVideo) return;
  callQuietly("rewarded video request", [this] { rewardBasedVideo->load(AdRequest{}, adIDFinal); });
}

bool GoogleRewardScript::videoLoaded() const { return rewardBasedVideo && rewardBasedVideo->isLoaded(); }

void GoogleRewardScript::ShowAd() {
  if (!videoLoaded()) return;
  callQuietly("rewarded video show", [this] {
    rewardBasedVideo->rewarded.add(*this, [this](const AdReward&) { HandleRewardBasedVideoRewarded(); });
    rewardBasedVideo->show();
  });
}

void GoogleRewardScript::HandleRewardBasedVideoFailedToLoad() { RequestRewardBasedVideo(); }

void GoogleRewardScript::HandleRewardBasedVideoOpened() {
  if (Button* button = buttonOf(btnAd)) button->setInteractable(false);
}

void GoogleRewardScript::HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

void GoogleRewardScript::HandleRewardBasedVideoRewarded() { RewardPlayer(); }

// The coin sound bypasses the sound manager on purpose: the effects switch
// does not silence a reward the player sat through a video for.
void GoogleRewardScript::RewardPlayer() {
  if (viuAd) return;
  viuAd = true;
  if (LevelSystemCalculator* levels = engine().findFirst<LevelSystemCalculator>()) levels->RewardXP();
  if (AudioSystem* audio = audioSystem()) audio->playClipAtPoint(gotCoinsAudio, Vec3(0.0f, 0.0f, 0.0f), 1.0f);
}

void GoogleRewardScript::fixedUpdate() {
  Button* button = buttonOf(btnAd);
  if (!button) return;
  if (viuAd) {
    button->setInteractable(false);
    return;
  }
  if (videoLoaded()) button->setInteractable(true);
}

void GoogleRewardScript::describe(TypeBuilder<GoogleRewardScript>& type) {
  type.field("btnAd", &GoogleRewardScript::btnAd)
      .field("gotCoinsAudio", &GoogleRewardScript::gotCoinsAudio)
      .field("adIDAndroid", &GoogleRewardScript::adIDAndroid)
      .field("adIDIPhone", &GoogleRewardScript::adIDIPhone)
      .field("adIDFinal", &GoogleRewardScript::adIDFinal)
      .field("viuAd", &GoogleRewardScript::viuAd)
      .op("ShowAd", &GoogleRewardScript::ShowAd);
}

}  // namespace ww
