// Swings a phone prop back and forth about the world x axis, between -180
// and +180 degrees, with a period of 2 x pi / 3 seconds of game time.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class CellPhonePropRotator : public Component {
 public:
  static void describe(TypeBuilder<CellPhonePropRotator>& type);  // scene-data fields and bound operations
  float timer = 0;  // seconds since the prop started

  void update() override { RotacionarCelular(); }
  void RotacionarCelular();
};

}  // namespace ww
