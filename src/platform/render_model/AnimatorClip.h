// A small procedural motion that plays while one boolean parameter of an
// Animator is true. Scene data writes a clip as a list:
// [parameter, motion, amount, period], e.g. ["LevelUp", "pulseScale", 0.25, 0.6].
//   pulseScale  scale swells by `amount` (0.25 = a quarter larger) and back, once per period
//   bob         rises `amount` units and settles back, once per period
//   spin        turns about the object's up axis at `amount` degrees per second
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FieldTraits.h"

namespace ww {

enum class ClipMotion { pulseScale, bob, spin };

struct AnimatorClip {
  std::string parameter;
  ClipMotion motion = ClipMotion::pulseScale;
  float amount = 0.2f;
  float period = 0.5f;  // seconds
};

std::optional<ClipMotion> clipMotionFromName(std::string_view name);  // ignores case
std::string_view clipMotionName(ClipMotion motion);

template <>
struct FieldTraits<ClipMotion> {
  static FieldError read(const FieldValue& v, ClipMotion& out);
};
template <>
struct FieldTraits<AnimatorClip> {
  static FieldError read(const FieldValue& v, AnimatorClip& out);
};

}  // namespace ww
