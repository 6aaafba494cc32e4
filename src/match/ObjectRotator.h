// Spins a prop at a constant speed about any of its own axes, x, then y,
// then z within a frame.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class ObjectRotator : public Component {
 public:
  static void describe(TypeBuilder<ObjectRotator>& type);  // scene-data fields and bound operations
  bool rotateX = false;
  bool rotateY = false;
  bool rotateZ = true;
  float veloRotacao = 300;  // degrees per second

  void update() override { Rotacionar(); }
  void Rotacionar();
};

}  // namespace ww
