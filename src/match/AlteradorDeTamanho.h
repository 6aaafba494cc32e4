// Makes an object pulse gently in size: a thirtieth of its starting size
// either way, one cycle every 2 x pi / 5.5 seconds, on the game clock.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class AlteradorDeTamanho : public Component {
 public:
  static void describe(TypeBuilder<AlteradorDeTamanho>& type);  // scene-data fields and bound operations
  float baseSize = 0;  // the x scale at start

  void start() override;
  void fixedUpdate() override;
};

}  // namespace ww
