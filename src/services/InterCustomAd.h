// The game's own full-screen promotion of another app. It opens from the
// sixth start of its component on and retires for good once the player has
// closed it five times or followed its link; both counters are saved.
#pragma once
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class InterCustomAd : public Component {
 public:
  static void describe(TypeBuilder<InterCustomAd>& type);  // scene-data fields and bound operations
  Ref<GameObject> popUpAd;  // empty: the component does nothing
  std::string linkAndroid;  // complete link, for every platform but iOS
  std::string linkIOS;      // the promoted app's id in the iOS store

  void start() override;

  void FecharAd();
  void ClickAd();

 private:
  void AtivarInter();
};

}  // namespace ww
