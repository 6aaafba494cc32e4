// The curve choice the interface animations share: the custom kind follows
// the curve drawn in the scene data, any other kind is a standard easing.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

inline TweenParams withCurve(TweenParams params, EaseKind tipo, const AnimationCurve& curva) {
  if (tipo == EaseKind::custom) return params.following(curva);
  return params.easing(tipo);
}

}  // namespace ww
