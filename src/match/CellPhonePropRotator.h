// Swings a phone prop back and forth about the world x axis, between -180
// and +180 degrees, with a period of 2 x pi / 3 seconds of game time.
#pragma once
#include "platform/core/Component.h"

namespace ww {

class CellPhonePropRotator : public Component {
 public:
  float timer = 0;  // seconds since the prop started

  void update() override { RotacionarCelular(); }
  void RotacionarCelular();
};

}  // namespace ww
