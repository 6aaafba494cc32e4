// The fall of a wrecked building, eased in so it reads as giving way.
#include "match/Collapse.h"

#include <algorithm>

#include "platform/EngineDoor.h"

namespace ww {
namespace {

constexpr float kSquashAtEnd = 0.6f;  // share of its height kept as it disappears

}  // namespace

void Collapse::onEnable() {
  if (!started_) {
    startPosition_ = transform().localPosition();
    startScale_ = transform().localScale();
    startAngles_ = transform().localEulerAngles();
    started_ = true;
  }
  elapsed_ = 0;
  transform().setLocalPosition(startPosition_);
  transform().setLocalScale(startScale_);
  transform().setLocalEulerAngles(startAngles_);
}

void Collapse::sink() {
  elapsed_ += deltaTime();
  const float t = duration > 0 ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
  const float fall = t * t;
  transform().setLocalPosition(startPosition_ - Vec3(0, depth * fall, 0));
  transform().setLocalScale({startScale_.x, startScale_.y * (1 - (1 - kSquashAtEnd) * fall), startScale_.z});
  transform().setLocalEulerAngles(startAngles_ + Vec3(lean * fall, 0, lean * 0.5f * fall));
}

void Collapse::describe(TypeBuilder<Collapse>& type) {
  type.field("depth", &Collapse::depth)
      .field("duration", &Collapse::duration)
      .field("lean", &Collapse::lean)
      .op("Sink", &Collapse::sink);
}

}  // namespace ww
