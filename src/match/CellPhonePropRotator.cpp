// The phone prop's swing.
#include "match/CellPhonePropRotator.h"
#include "platform/EngineDoor.h"

#include <algorithm>
#include <cmath>

namespace ww {

void CellPhonePropRotator::RotacionarCelular() {
  timer += deltaTime();
  // The sine peaks when timer x 3 reaches pi / 2, about 0.52 seconds in, giving 180 degrees. The
  // clamp keeps rounding from passing the limits.
  const float angle = std::clamp(std::sin(timer * 3.0f) * 180.0f, -180.0f, 180.0f);
  // Replaces the whole rotation, so y and z are held at 0.
  transform().setEulerAngles(Vec3(angle, 0.0f, 0.0f));
}

void CellPhonePropRotator::describe(TypeBuilder<CellPhonePropRotator>& type) {
  type.field("timer", &CellPhonePropRotator::timer)
      .op("RotacionarCelular", &CellPhonePropRotator::RotacionarCelular);
}

}  // namespace ww
