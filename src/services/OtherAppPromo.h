// A simpler promotion pop-up for another app: open at every start until the
// player follows its link once, which is saved and hides it for good.
#pragma once
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class OtherAppPromo : public Component {
 public:
  static void describe(TypeBuilder<OtherAppPromo>& type);  // scene-data fields and bound operations
  Ref<GameObject> popUpAd;  // may be empty
  std::string linkAndroid;  // complete link, for every platform but iOS
  std::string linkIOS;      // complete link, for iOS

  void start() override;

  void ClickAd();
};

}  // namespace ww
