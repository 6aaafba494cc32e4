// The easing formulas and the name table behind EaseKind.
// Each family is written once as its "in" curve; the out and in-out forms are
// mirrored from it, so all three agree and every family shares one set of
// endpoint guarantees.
#include "platform/tween/Easing.h"

#include <array>
#include <cctype>
#include <cmath>

#include "platform/tween/AnimationCurve.h"

namespace ww {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;

// The families in enum order; each owns three consecutive kinds (in, out, in-out).
enum class Family { quad, cubic, quart, quint, sine, expo, circ, bounce, back, elastic };
constexpr int kFirstFamilyKind = static_cast<int>(EaseKind::easeInQuad);
constexpr int kFamilyKindCount = 3 * 10;
static_assert(kFirstFamilyKind + kFamilyKindCount - 1 == static_cast<int>(EaseKind::easeInOutElastic));

float bounceOut(float t) {
  // Four parabolic hops of shrinking height, each landing on 1.
  constexpr float kHeight = 7.5625f;
  constexpr float kStep = 2.75f;
  if (t < 1.0f / kStep) return kHeight * t * t;
  if (t < 2.0f / kStep) {
    t -= 1.5f / kStep;
    return kHeight * t * t + 0.75f;
  }
  if (t < 2.5f / kStep) {
    t -= 2.25f / kStep;
    return kHeight * t * t + 0.9375f;
  }
  t -= 2.625f / kStep;
  return kHeight * t * t + 0.984375f;
}

// A decaying oscillation that settles on 1. The (1 - t) factor makes it land
// exactly, so there is no jump when the tween snaps to its target.
float settle(float t, float decay, float halfCycles) {
  return 1.0f - (1.0f - t) * std::exp(-decay * t) * std::cos(halfCycles * kPi * t);
}

float elasticOut(float t) { return settle(t, 7.0f, 7.0f); }

float familyIn(Family family, float t) {
  switch (family) {
    case Family::quad: return t * t;
    case Family::cubic: return t * t * t;
    case Family::quart: return t * t * t * t;
    case Family::quint: return t * t * t * t * t;
    case Family::sine: return 1.0f - std::cos(t * kHalfPi);
    // Rescaled so it starts at 0 exactly instead of 2^-10.
    case Family::expo: return (std::exp2(10.0f * t) - 1.0f) / 1023.0f;
    case Family::circ: return 1.0f - std::sqrt(1.0f - t * t);
    case Family::bounce: return 1.0f - bounceOut(1.0f - t);
    case Family::back: {
      // Pulls back about 10% before leaving.
      constexpr float kPull = 1.70158f;
      return (kPull + 1.0f) * t * t * t - kPull * t * t;
    }
    case Family::elastic: return 1.0f - elasticOut(1.0f - t);
  }
  return t;
}

float familyEase(int familyKind, float t) {
  const auto family = static_cast<Family>(familyKind / 3);
  switch (familyKind % 3) {
    case 0: return familyIn(family, t);
    case 1: return 1.0f - familyIn(family, 1.0f - t);
    default:
      if (t < 0.5f) return 0.5f * familyIn(family, 2.0f * t);
      return 1.0f - 0.5f * familyIn(family, 2.0f - 2.0f * t);
  }
}

float shake(float t) {
  const float rest = 1.0f - t;
  const float approach = 1.0f - rest * rest * rest * rest * rest * rest;
  return approach + 0.25f * rest * std::sin(8.0f * kPi * t);
}

float punch(float t) {
  const float rest = 1.0f - t;
  const float approach = 1.0f - rest * rest * rest * rest * rest * rest;
  return approach + 0.8f * rest * rest * std::sin(kPi * t);
}

constexpr std::array<std::string_view, kEaseKindCount> kNames = {
    "linear",
    "easeInQuad", "easeOutQuad", "easeInOutQuad",
    "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart",
    "easeInQuint", "easeOutQuint", "easeInOutQuint",
    "easeInSine", "easeOutSine", "easeInOutSine",
    "easeInExpo", "easeOutExpo", "easeInOutExpo",
    "easeInCirc", "easeOutCirc", "easeInOutCirc",
    "easeInBounce", "easeOutBounce", "easeInOutBounce",
    "easeInBack", "easeOutBack", "easeInOutBack",
    "easeInElastic", "easeOutElastic", "easeInOutElastic",
    "easeSpring",
    "easeShake",
    "easePunch",
    "animationCurve",
};

struct Alias {
  std::string_view name;
  EaseKind kind;
};

constexpr std::array<Alias, 5> kAliases = {{
    {"spring", EaseKind::spring},
    {"shake", EaseKind::shake},
    {"punch", EaseKind::punch},
    {"custom", EaseKind::custom},
    {"curve", EaseKind::custom},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto left = static_cast<unsigned char>(a[i]);
    const auto right = static_cast<unsigned char>(b[i]);
    if (std::tolower(left) != std::tolower(right)) return false;
  }
  return true;
}

}  // namespace

float ease(EaseKind kind, float t, const AnimationCurve* curve) {
  if (kind == EaseKind::custom) {
    if (std::isnan(t)) t = 0.0f;
    t = std::fmin(std::fmax(t, 0.0f), 1.0f);
    return curve ? curve->evaluate(t) : t;
  }
  // Exact ends for every built-in kind, whatever the formulas round to.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;

  const int index = static_cast<int>(kind);
  const int familyKind = index - kFirstFamilyKind;
  if (familyKind >= 0 && familyKind < kFamilyKindCount) return familyEase(familyKind, t);
  switch (kind) {
    case EaseKind::spring: return settle(t, 5.0f, 3.0f);
    case EaseKind::shake: return shake(t);
    case EaseKind::punch: return punch(t);
    default: return t;
  }
}

std::optional<EaseKind> easeKindFromName(std::string_view name) {
  for (int i = 0; i < kEaseKindCount; ++i) {
    if (sameIgnoringCase(name, kNames[static_cast<std::size_t>(i)])) return static_cast<EaseKind>(i);
  }
  for (const Alias& alias : kAliases) {
    if (sameIgnoringCase(name, alias.name)) return alias.kind;
  }
  return std::nullopt;
}

std::string_view easeKindName(EaseKind kind) {
  const int index = static_cast<int>(kind);
  if (index < 0 || index >= kEaseKindCount) return "linear";
  return kNames[static_cast<std::size_t>(index)];
}

}  // namespace ww
