// Easing functions: how a tween's progress follows its time, and the names
// scene data uses for them.
//
// Names: "linear", then "easeIn<Family>", "easeOut<Family>", "easeInOut<Family>"
// for Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Bounce, Back and Elastic,
// then "easeSpring", "easeShake", "easePunch", and "animationCurve" for the
// custom kind. Matching ignores case. The short forms "spring", "shake",
// "punch", "custom" and "curve" are read too; easeKindName always gives the
// canonical form above.
#pragma once
#include <optional>
#include <string_view>

namespace ww {

class AnimationCurve;

enum class EaseKind {
  linear,
  easeInQuad, easeOutQuad, easeInOutQuad,
  easeInCubic, easeOutCubic, easeInOutCubic,
  easeInQuart, easeOutQuart, easeInOutQuart,
  easeInQuint, easeOutQuint, easeInOutQuint,
  easeInSine, easeOutSine, easeInOutSine,
  easeInExpo, easeOutExpo, easeInOutExpo,
  easeInCirc, easeOutCirc, easeInOutCirc,
  easeInBounce, easeOutBounce, easeInOutBounce,
  easeInBack, easeOutBack, easeInOutBack,
  easeInElastic, easeOutElastic, easeInOutElastic,
  // Settles on the target after a few decaying overshoots.
  spring,
  // Reaches the target fast, then jitters either side of it and settles.
  shake,
  // Reaches the target fast, bulges past it once and comes back to it.
  punch,
  // Follows an AnimationCurve sampled over [0,1].
  custom,
};

inline constexpr int kEaseKindCount = static_cast<int>(EaseKind::custom) + 1;

// Progress for time t (clamped to [0,1]). Every built-in kind, shake and punch
// included, gives exactly 0 at t=0 and exactly 1 at t=1; back, elastic,
// spring, shake and punch pass outside [0,1] on the way. The custom kind
// returns curve(t) as authored, or linear progress when no curve is given.
float ease(EaseKind kind, float t, const AnimationCurve* curve = nullptr);

std::optional<EaseKind> easeKindFromName(std::string_view name);
std::string_view easeKindName(EaseKind kind);

}  // namespace ww
