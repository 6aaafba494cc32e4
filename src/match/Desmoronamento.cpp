// The fall of a wrecked building, eased in so it reads as giving way.
#include "match/Desmoronamento.h"

#include <algorithm>

#include "platform/EngineDoor.h"

namespace ww {
namespace {

// Sinks, squashes and tilts the object through one shared progress value. onEnable() records the
// rest pose on the first activation and puts it back on later ones, and Afundar() then runs each
// frame and builds the pose from that recorded start. Since no frame builds on the previous pose,
// only elapsed_ carries over between frames.
constexpr float kSquashAtEnd = 0.6f;  // share of its height kept as it disappears

}  // namespace

void Desmoronamento::onEnable() {
  // Recorded once only: a second activation would otherwise take the sunken, squashed pose as the
  // new rest pose.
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

void Desmoronamento::Afundar() {
  elapsed_ += deltaTime();
  // A duration of zero or less goes straight to the end pose and avoids the division; the clamp
  // holds that pose once time is up.
  const float t = duracao > 0 ? std::clamp(elapsed_ / duracao, 0.0f, 1.0f) : 1.0f;
  // Squaring gives the slow start: with the defaults, 0.6 s gives t = 0.5 and fall = 0.25, so 2.5
  // units down, 90% of the height and 1 degree of lean about x.
  const float fall = t * t;
  transform().setLocalPosition(startPosition_ - Vec3(0, profundidade * fall, 0));
  transform().setLocalScale({startScale_.x, startScale_.y * (1 - (1 - kSquashAtEnd) * fall), startScale_.z});
  transform().setLocalEulerAngles(startAngles_ + Vec3(inclinacao * fall, 0, inclinacao * 0.5f * fall));
}

void Desmoronamento::describe(TypeBuilder<Desmoronamento>& type) {
  type.field("profundidade", &Desmoronamento::profundidade)
      .field("duracao", &Desmoronamento::duracao)
      .field("inclinacao", &Desmoronamento::inclinacao)
      .op("Afundar", &Desmoronamento::Afundar);
}

}  // namespace ww
