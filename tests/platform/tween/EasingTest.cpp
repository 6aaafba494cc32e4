// Easing curves: exact ends, shape per family, continuity and the name table.
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/tween/AnimationCurve.h"

namespace ww {
namespace {

// Samples the eases at even steps and checks what must hold for each family, then checks the names
// by which eases are looked up. builtInKinds leaves out custom, whose shape comes from a curve
// passed in, and sample turns an index from 0 to kSamples into a time from 0 to 1. The continuity
// and direction tests compare neighbouring samples, so their results depend on this count: with
// fewer samples the steps grow and the 0.05 limit would have to grow too.
constexpr int kSamples = 2000;

// Walks the enum by number, which needs the values to run from 0 to kEaseKindCount - 1 without
// gaps. A new kind then joins the general tests without being listed here.
std::vector<EaseKind> builtInKinds() {
  std::vector<EaseKind> kinds;
  for (int i = 0; i < kEaseKindCount; ++i) {
    const auto kind = static_cast<EaseKind>(i);
    if (kind != EaseKind::custom) kinds.push_back(kind);
  }
  return kinds;
}

// Both ends are exact: index 0 gives 0 and index 2000 gives 1, with 1000 giving 0.5.
float sample(EaseKind kind, int i) { return ease(kind, static_cast<float>(i) / kSamples); }

TEST(Easing, EveryBuiltInKindStartsAtZeroAndEndsAtOneExactly) {
  for (EaseKind kind : builtInKinds()) {
    SCOPED_TRACE(std::string(easeKindName(kind)));
    EXPECT_EQ(ease(kind, 0.0f), 0.0f);
    EXPECT_EQ(ease(kind, 1.0f), 1.0f);
    // Times outside 0 to 1 take the nearer end value. NaN has no nearer end, since its comparisons
    // are false, and is expected to count as the start.
    EXPECT_EQ(ease(kind, -3.0f), 0.0f);
    EXPECT_EQ(ease(kind, 7.0f), 1.0f);
    EXPECT_EQ(ease(kind, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  }
}

TEST(Easing, EveryBuiltInKindIsContinuous) {
  // Catches a seam at the in-out midpoint or a snap near either end.
  for (EaseKind kind : builtInKinds()) {
    SCOPED_TRACE(std::string(easeKindName(kind)));
    float largestStep = 0.0f;
    for (int i = 1; i <= kSamples; ++i) {
      largestStep = std::fmax(largestStep, std::fabs(sample(kind, i) - sample(kind, i - 1)));
    }
    // A linear ease moves 1 / 2000 = 0.0005 per sample, so the limit leaves room for a slope 100
    // times as steep but catches a jump of 0.05 or more.
    EXPECT_LT(largestStep, 0.05f);
  }
}

TEST(Easing, MonotonicFamiliesNeverDecreaseAndStayWithinUnitRange) {
  const std::vector<EaseKind> monotonic = {
      EaseKind::linear,
      EaseKind::easeInQuad,  EaseKind::easeOutQuad,  EaseKind::easeInOutQuad,
      EaseKind::easeInCubic, EaseKind::easeOutCubic, EaseKind::easeInOutCubic,
      EaseKind::easeInQuart, EaseKind::easeOutQuart, EaseKind::easeInOutQuart,
      EaseKind::easeInQuint, EaseKind::easeOutQuint, EaseKind::easeInOutQuint,
      EaseKind::easeInSine,  EaseKind::easeOutSine,  EaseKind::easeInOutSine,
      EaseKind::easeInExpo,  EaseKind::easeOutExpo,  EaseKind::easeInOutExpo,
      EaseKind::easeInCirc,  EaseKind::easeOutCirc,  EaseKind::easeInOutCirc,
  };
  for (EaseKind kind : monotonic) {
    SCOPED_TRACE(std::string(easeKindName(kind)));
    for (int i = 1; i <= kSamples; ++i) {
      const float value = sample(kind, i);
      // Equal neighbours are allowed, since flat stretches can round to the same float. ASSERT
      // leaves the test at the first bad sample, so later kinds are then not checked.
      ASSERT_GE(value, sample(kind, i - 1)) << "at sample " << i;
      ASSERT_GE(value, 0.0f);
      ASSERT_LE(value, 1.0f);
    }
  }
}

TEST(Easing, BounceStaysWithinUnitRangeButTurnsBack) {
  for (EaseKind kind : {EaseKind::easeInBounce, EaseKind::easeOutBounce, EaseKind::easeInOutBounce}) {
    SCOPED_TRACE(std::string(easeKindName(kind)));
    int turns = 0;
    for (int i = 1; i <= kSamples; ++i) {
      const float value = sample(kind, i);
      ASSERT_GE(value, 0.0f);
      ASSERT_LE(value, 1.0f);
      // Adds one for each sample lower than the one before, so a single long fall counts many
      // times. Only whether the total is above zero matters.
      if (value < sample(kind, i - 1)) ++turns;
    }
    EXPECT_GT(turns, 0);
  }
}

TEST(Easing, OvershootingKindsPassBeyondTheTarget) {
  for (EaseKind kind : {EaseKind::easeOutBack, EaseKind::easeInOutBack, EaseKind::easeOutElastic,
                        EaseKind::easeInOutElastic, EaseKind::spring, EaseKind::shake,
                        EaseKind::punch}) {
    SCOPED_TRACE(std::string(easeKindName(kind)));
    float highest = 0.0f;
    for (int i = 0; i <= kSamples; ++i) highest = std::fmax(highest, sample(kind, i));
    EXPECT_GT(highest, 1.05f);
  }
  // The in forms wind up the other way first.
  for (EaseKind kind : {EaseKind::easeInBack, EaseKind::easeInElastic}) {
    float lowest = 0.0f;
    for (int i = 0; i <= kSamples; ++i) lowest = std::fmin(lowest, sample(kind, i));
    EXPECT_LT(lowest, -0.05f) << easeKindName(kind);
  }
}

TEST(Easing, ShakeGoesBothSidesOfTheTargetWhilePunchStaysBeyondIt) {
  // After each has first reached the target.
  auto crossingsAfterArrival = [](EaseKind kind, bool& dippedBelow) {
    // Finds the first sample at or above 1. The bound keeps the search inside the range, though a
    // kind that ends at exactly 1 is found by the last sample at the latest.
    int first = 0;
    while (first <= kSamples && sample(kind, first) < 1.0f) ++first;
    int crossings = 0;
    dippedBelow = false;
    // Starts after the arrival, so the first rise to the target is not counted. Samples 0.9, 1.1,
    // 0.95, 1.02 would give two crossings and a dip.
    for (int i = first + 1; i < kSamples; ++i) {
      const bool above = sample(kind, i) >= 1.0f;
      if (above != (sample(kind, i - 1) >= 1.0f)) ++crossings;
      // The margin below 1 keeps rounding near the target from passing as a real dip.
      if (sample(kind, i) < 0.999f) dippedBelow = true;
    }
    return crossings;
  };
  bool shakeDipped = false;
  EXPECT_GE(crossingsAfterArrival(EaseKind::shake, shakeDipped), 4);
  EXPECT_TRUE(shakeDipped);
  // Starts as true so that the check below passes only if the lambda has cleared it; shakeDipped
  // starts as false for the same reason.
  bool punchDipped = true;
  crossingsAfterArrival(EaseKind::punch, punchDipped);
  EXPECT_FALSE(punchDipped);
}

TEST(Easing, KnownValuesAndMirroredForms) {
  EXPECT_FLOAT_EQ(ease(EaseKind::linear, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(ease(EaseKind::easeInQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(ease(EaseKind::easeOutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(ease(EaseKind::easeInCubic, 0.5f), 0.125f);
  // In its first half this ease is 16 t^5, here 16 / 1024 = 0.015625. The factor 16 brings it to
  // 0.5 at the midpoint.
  EXPECT_FLOAT_EQ(ease(EaseKind::easeInOutQuint, 0.25f), 16.0f * std::pow(0.25f, 5.0f));
  EXPECT_NEAR(ease(EaseKind::easeOutSine, 0.5f), std::sqrt(0.5f), 1e-6f);
  for (EaseKind kind : builtInKinds()) {
    const std::string name(easeKindName(kind));
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    if (name.rfind("easeInOut", 0) != 0) continue;
    SCOPED_TRACE(name);
    EXPECT_NEAR(ease(kind, 0.5f), 0.5f, 1e-6f);
    // An in-out ease is symmetric about the point (0.5, 0.5), so values at mirrored times such as
    // 0.1 and 0.9 add up to 1.
    for (float t : {0.1f, 0.27f, 0.4f}) EXPECT_NEAR(ease(kind, t) + ease(kind, 1.0f - t), 1.0f, 1e-5f);
  }
}

TEST(Easing, CustomFollowsTheCurveOrFallsBackToLinear) {
  // This curve returns to 0, which shows that custom is not forced to end at 1 like the built-in
  // kinds. A time of 2 is held at the curve's last value, and with no curve the result is linear.
  const AnimationCurve hump{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
  EXPECT_FLOAT_EQ(ease(EaseKind::custom, 0.5f, &hump), 1.0f);
  EXPECT_FLOAT_EQ(ease(EaseKind::custom, 1.0f, &hump), 0.0f);
  EXPECT_FLOAT_EQ(ease(EaseKind::custom, 0.25f, &hump), hump.evaluate(0.25f));
  EXPECT_FLOAT_EQ(ease(EaseKind::custom, 2.0f, &hump), 0.0f);
  EXPECT_FLOAT_EQ(ease(EaseKind::custom, 0.4f), 0.4f);
}

TEST(EaseNames, EveryKindHasAUniqueNameThatReadsBack) {
  std::set<std::string> seen;
  for (int i = 0; i < kEaseKindCount; ++i) {
    const auto kind = static_cast<EaseKind>(i);
    const std::string name(easeKindName(kind));
    // The second member of the insert result is false when the name is already in the set, so two
    // kinds sharing a name fail here.
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(easeKindFromName(name), kind) << name;
  }
}

// The rows fix the reading rules: case does not matter, spring and punch work with or without the
// "ease" prefix, and custom has two names. The whole string must match, so an extra letter or
// inner spaces give no kind.
TEST(EaseNames, ReadsSceneSpellings) {
  struct Case {
    const char* name;
    std::optional<EaseKind> kind;
  };
  const Case cases[] = {
      {"linear", EaseKind::linear},
      {"easeInQuad", EaseKind::easeInQuad},
      {"easeOutQuad", EaseKind::easeOutQuad},
      {"easeInOutQuad", EaseKind::easeInOutQuad},
      {"easeInOutBack", EaseKind::easeInOutBack},
      {"easeInOutElastic", EaseKind::easeInOutElastic},
      {"EASEOUTBOUNCE", EaseKind::easeOutBounce},
      {"easeSpring", EaseKind::spring},
      {"spring", EaseKind::spring},
      {"easeShake", EaseKind::shake},
      {"punch", EaseKind::punch},
      {"easePunch", EaseKind::punch},
      {"animationCurve", EaseKind::custom},
      {"custom", EaseKind::custom},
      {"", std::nullopt},
      {"easeInQuadX", std::nullopt},
      {"easeSideways", std::nullopt},
      {"ease In Quad", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(easeKindFromName(c.name), c.kind) << '"' << c.name << '"';
}

}  // namespace
}  // namespace ww
