// The watch-video button of a results screen: keeps the shared rewarded
// video loading, lets the button be pressed only while a video is ready,
// and grants the match's experience once more (with a coin sound) at most
// once per component.
#pragma once
#include <memory>
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class GoogleRewardScript : public Component {
 public:
  static void describe(TypeBuilder<GoogleRewardScript>& type);  // scene-data fields and bound operations
  std::shared_ptr<RewardedVideo> rewardBasedVideo;  // the service's one placement
  Ref<GameObject> btnAd;                            // may be empty
  ClipPtr gotCoinsAudio;
  std::string adIDAndroid = "whirlwind-rewarded-android";
  std::string adIDIPhone = "whirlwind-rewarded-ios";
  std::string adIDFinal;  // kept as it is on any other platform
  bool viuAd = false;

  void start() override;
  void fixedUpdate() override;

  void ShowAd();

 private:
  void RequestRewardBasedVideo();
  void RewardPlayer();
  void HandleRewardBasedVideoFailedToLoad();
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded();
  bool videoLoaded() const;
};

}  // namespace ww
