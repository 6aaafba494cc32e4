// A number held in 0..1 (fill amounts, alphas): every write, from game code
// or from scene data, is clamped, and a NaN reads as 0.
#pragma once
#include "platform/core/FieldTraits.h"

namespace ww {

class UnitInterval {
 public:
  UnitInterval(float value = 0) : value_(clamp(value)) {}
  float value() const { return value_; }
  operator float() const { return value_; }

  static float clamp(float value) {
    if (!(value > 0)) return 0;  // also catches NaN
    return value > 1 ? 1 : value;
  }

 private:
  float value_;
};

template <>
struct FieldTraits<UnitInterval> {
  static FieldError read(const FieldValue& v, UnitInterval& out) {
    if (!v.isNumber()) return kindMismatch("a number", v);
    out = UnitInterval(static_cast<float>(v.number));
    return {};
  }
};

}  // namespace ww
