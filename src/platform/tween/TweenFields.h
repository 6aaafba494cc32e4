// Scene-data forms of easing: a curve kind by name ("easeInOutQuad", see
// Easing.h), and a custom curve as a list of keys [time, value] or
// [time, value, inTangent, outTangent].
#pragma once
#include "platform/core/FieldTraits.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"

namespace ww {

template <>
struct FieldTraits<EaseKind> {
  static FieldError read(const FieldValue& v, EaseKind& out);
};

template <>
struct FieldTraits<AnimationCurve> {
  static FieldError read(const FieldValue& v, AnimationCurve& out);
};

}  // namespace ww
