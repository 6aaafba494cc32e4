// Size pulse on the game clock.
#include "match/AlteradorDeTamanho.h"

#include <cmath>

#include "platform/EngineDoor.h"

namespace ww {

void AlteradorDeTamanho::start() { baseSize = transform().localScale().x; }

void AlteradorDeTamanho::fixedUpdate() {
  const float t = static_cast<float>(time().time());
  // Worked out from baseSize, not from the current scale, so the pulse never drifts: a base of 3
  // swings between 2.9 and 3.1.
  const float size = baseSize + std::sin(t * 5.5f) * baseSize / 30.0f;
  // The x-based size goes to all three axes, so an unevenly scaled object becomes uniform.
  transform().setLocalScale(Vec3(size));
}

void AlteradorDeTamanho::describe(TypeBuilder<AlteradorDeTamanho>& type) {
  type.field("baseSize", &AlteradorDeTamanho::baseSize);
}

}  // namespace ww
