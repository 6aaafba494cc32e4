// Constant spin about the prop's own axes.
#include "match/ObjectRotator.h"
#include "platform/EngineDoor.h"

namespace ww {

// Turns the prop by one shared angle about each enabled axis in turn; the order matters, since
// rotations about different axes do not commute.
void ObjectRotator::Rotacionar() {
  // Scaled by frame time: 300 degrees per second over a 0.02 s frame is 6 degrees.
  const float degrees = veloRotacao * deltaTime();
  if (rotateX) transform().rotate(Vec3(1, 0, 0), degrees);
  if (rotateY) transform().rotate(Vec3(0, 1, 0), degrees);
  if (rotateZ) transform().rotate(Vec3(0, 0, 1), degrees);
}

void ObjectRotator::describe(TypeBuilder<ObjectRotator>& type) {
  type.field("rotateX", &ObjectRotator::rotateX)
      .field("rotateY", &ObjectRotator::rotateY)
      .field("rotateZ", &ObjectRotator::rotateZ)
      .field("veloRotacao", &ObjectRotator::veloRotacao)
      .op("Rotacionar", &ObjectRotator::Rotacionar);
}

}  // namespace ww
