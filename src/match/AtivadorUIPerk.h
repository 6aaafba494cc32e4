// The in-match icons of the perks a match is using: each starts hidden in
// the scene and is switched on by whoever uses up that perk.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class AtivadorUIPerk : public Component {
 public:
  static void describe(TypeBuilder<AtivadorUIPerk>& type);  // scene-data fields and bound operations
  Ref<GameObject> imgPerkSize;
  Ref<GameObject> imgPerkTime;
  Ref<GameObject> imgPerkSpeed;

  void AtivarUISizePerk() { Show(imgPerkSize); }
  void AtivarUITimePerk() { Show(imgPerkTime); }
  void AtivarUISpeedPerk() { Show(imgPerkSpeed); }

 private:
  static void Show(const Ref<GameObject>& icon);
};

}  // namespace ww
