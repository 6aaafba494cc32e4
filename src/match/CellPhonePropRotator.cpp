// The phone prop's swing.
#include "match/CellPhonePropRotator.h"

#include <algorithm>
#include <cmath>

namespace ww {

void CellPhonePropRotator::RotacionarCelular() {
  timer += deltaTime();
  const float angle = std::clamp(std::sin(timer * 3.0f) * 180.0f, -180.0f, 180.0f);
  transform().setEulerAngles(Vec3(angle, 0.0f, 0.0f));
}

}  // namespace ww
