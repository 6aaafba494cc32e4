// A level gate: on each activation shows one of two objects depending on
// whether the player's level has reached the unlocking level.
#pragma once
#include <cstdint>

#include "platform/EngineDoor.h"

namespace ww {

class UnlockerScript : public Component {
 public:
  static void describe(TypeBuilder<UnlockerScript>& type);  // scene-data fields and bound operations
  Ref<GameObject> showOnLocked;
  Ref<GameObject> showOnUnlocked;
  int32_t LevelToUnlock = 0;

  void onEnable() override;

  void VerificarDisponibilidade();
};

}  // namespace ww
