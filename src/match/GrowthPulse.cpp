// The swell after a growth: a jump, then an ease back at a rate that is the
// same at any frame rate.
#include "match/GrowthPulse.h"

#include <cmath>

#include "platform/EngineDoor.h"

namespace ww {

float GrowthPulse::parentScale() const {
  const Transform* parent = transform().parent();
  return parent ? std::abs(parent->localScale().x) : 1.0f;
}

void GrowthPulse::onEnable() {
  if (!started_) {
    restScale_ = transform().localScale();
    started_ = true;
  }
  lastParentScale_ = parentScale();
  pulse_ = 0;
  transform().setLocalScale(restScale_);
}

void GrowthPulse::follow() {
  const float now = parentScale();
  if (now > lastParentScale_) pulse_ = 1;
  lastParentScale_ = now;
  if (pulse_ <= 0) return;
  const float dt = deltaTime();
  if (dt > 0) pulse_ = duration > 0 ? pulse_ - dt / duration : 0;
  if (pulse_ < 0) pulse_ = 0;
  const float eased = pulse_ * pulse_;
  transform().setLocalScale(restScale_ * (1 + swell * eased));
}

void GrowthPulse::describe(TypeBuilder<GrowthPulse>& type) {
  type.field("swell", &GrowthPulse::swell).field("duration", &GrowthPulse::duration).op("Follow", &GrowthPulse::follow);
}

}  // namespace ww
