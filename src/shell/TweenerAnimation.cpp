// Grow and slide on activation.
#include "shell/TweenerAnimation.h"

#include "shell/TweenCurveChoice.h"
#include "platform/EngineDoor.h"

namespace ww {

// Plays up to two motions at activation, a slide and a growth, each with its own flag, delay and
// duration but sharing one curve choice. Start values are written at once, before any delay, so
// the object waits at its starting point.
void TweenerAnimation::onEnable() { Animar(); }

void TweenerAnimation::Animar() {
  if (MoveAnimation) {
    transform().setPosition(posicaoInicial);
    tween::move(gameObject(), withCurve(TweenParams(posicaoFinal, durationOfMove).after(delayOfMove), tipoAnim, animCurve));
  }
  if (growAnimation) {
    // Without this the object would show at its old size during the delay. By default it stays at
    // zero for 0.05 s and is full size at 0.35 s.
    transform().setLocalScale(Vec3(0.0f));
    tween::scale(gameObject(), withCurve(TweenParams(Vec3(1.0f), durationOfAnim).after(delayOfAnim), tipoAnim, animCurve));
  }
}

void TweenerAnimation::describe(TypeBuilder<TweenerAnimation>& type) {
  type.field("tipoAnim", &TweenerAnimation::tipoAnim)
      .field("animCurve", &TweenerAnimation::animCurve)
      .field("delayOfAnim", &TweenerAnimation::delayOfAnim)
      .field("durationOfAnim", &TweenerAnimation::durationOfAnim)
      .field("delayOfMove", &TweenerAnimation::delayOfMove)
      .field("durationOfMove", &TweenerAnimation::durationOfMove)
      .field("posicaoInicial", &TweenerAnimation::posicaoInicial)
      .field("posicaoFinal", &TweenerAnimation::posicaoFinal)
      .field("MoveAnimation", &TweenerAnimation::MoveAnimation)
      .field("growAnimation", &TweenerAnimation::growAnimation);
}

}  // namespace ww
