// Grow and slide on activation.
#include "shell/TweenerAnimation.h"

#include "shell/TweenCurveChoice.h"

namespace ww {

void TweenerAnimation::onEnable() { Animar(); }

void TweenerAnimation::Animar() {
  if (MoveAnimation) {
    transform().setPosition(posicaoInicial);
    tween::move(gameObject(), withCurve(TweenParams(posicaoFinal, durationOfMove).after(delayOfMove), tipoAnim, animCurve));
  }
  if (growAnimation) {
    transform().setLocalScale(Vec3(0.0f));
    tween::scale(gameObject(), withCurve(TweenParams(Vec3(1.0f), durationOfAnim).after(delayOfAnim), tipoAnim, animCurve));
  }
}

}  // namespace ww
