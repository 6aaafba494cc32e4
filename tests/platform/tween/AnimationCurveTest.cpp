// AnimationCurve: the degenerate curves, clamping, key order and Hermite shape.
#include "platform/tween/AnimationCurve.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

// Checks the value a curve gives at a time against values worked out by hand. Curves come from
// keys in braces, from the linear and easeInOut factories or from addKey, and are read with
// evaluate or the call operator. A key is written as time, value, incoming tangent and outgoing
// tangent, and a segment uses the outgoing tangent of its left key and the incoming one of its
// right key.
TEST(AnimationCurve, EmptyIsZeroAndSingleKeyIsItsValueEverywhere) {
  EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
  const AnimationCurve single{{2.0f, 7.0f, 3.0f, -3.0f}};
  for (float t : {-10.0f, 2.0f, 2.5f, 100.0f}) EXPECT_EQ(single.evaluate(t), 7.0f) << t;
}

TEST(AnimationCurve, ClampsToTheEndValuesOutsideTheKeys) {
  const AnimationCurve curve = AnimationCurve::linear(1.0f, 3.0f, 2.0f, 5.0f);
  EXPECT_EQ(curve.evaluate(0.0f), 3.0f);
  EXPECT_EQ(curve.evaluate(-1e9f), 3.0f);
  EXPECT_EQ(curve.evaluate(2.0f), 5.0f);
  EXPECT_EQ(curve.evaluate(9.0f), 5.0f);
}

TEST(AnimationCurve, LinearFactoryIsAStraightLine) {
  const AnimationCurve curve = AnimationCurve::linear(1.0f, 3.0f, 3.0f, -1.0f);
  // The slope is (-1 - 3) / (3 - 1) = -2, so at time 2 the line is at 1.
  for (float t : {1.0f, 1.25f, 1.5f, 2.0f, 2.9f}) EXPECT_NEAR(curve(t), 3.0f - 2.0f * (t - 1.0f), 1e-5f) << t;
}

TEST(AnimationCurve, EaseInOutFactoryIsFlatAtBothEnds) {
  const AnimationCurve curve = AnimationCurve::easeInOut(0.0f, 0.0f, 2.0f, 10.0f);
  EXPECT_NEAR(curve(1.0f), 5.0f, 1e-5f);
  // Near each end the slope is far below the 5/s of a straight line.
  EXPECT_LT(curve(0.02f), 0.02f);
  EXPECT_GT(curve(1.98f), 9.98f);
  // A quarter of the way along, flat tangents give 3/16 - 2/64 = 0.15625 of the rise, about 1.56,
  // where a straight line would give 2.5.
  EXPECT_LT(curve(0.5f), 2.5f);
}

TEST(AnimationCurve, PassesThroughEveryKeyAddedInAnyOrder) {
  AnimationCurve curve;
  curve.addKey({2.0f, -4.0f, 1.0f, 1.0f});
  curve.addKey({0.0f, 1.0f, 0.0f, 0.0f});
  // Added last but belongs in the middle, so addKey has to sort by time and not just append.
  curve.addKey({1.0f, 6.0f, -2.0f, 5.0f});
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_EQ(curve.keys()[0].time, 0.0f);
  EXPECT_EQ(curve.keys()[2].time, 2.0f);
  EXPECT_FLOAT_EQ(curve(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(curve(1.0f), 6.0f);
  EXPECT_FLOAT_EQ(curve(2.0f), -4.0f);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
  // Equal end values: only the tangents lift the middle off zero.
  const AnimationCurve rising{{0.0f, 0.0f, 0.0f, 4.0f}, {2.0f, 0.0f, 0.0f, 0.0f}};
  // h10(0.5) * span * slope = 0.125 * 2 * 4
  EXPECT_NEAR(rising(1.0f), 1.0f, 1e-5f);
  const AnimationCurve sinking{{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 4.0f, 0.0f}};
  // h11(0.5) * span * slope = -0.125 * 2 * 4
  EXPECT_NEAR(sinking(1.0f), -1.0f, 1e-5f);
}

TEST(AnimationCurve, KeysAtTheSameTimeMakeAStep) {
  const AnimationCurve step{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f},
                            {1.0f, 5.0f, 0.0f, 0.0f}, {2.0f, 5.0f, 0.0f, 0.0f}};
  EXPECT_FLOAT_EQ(step(0.999f), 0.0f);
  // At the shared time the later key wins. The segment between the two has no length, so it must
  // not be divided by.
  EXPECT_FLOAT_EQ(step(1.0f), 5.0f);
  EXPECT_FLOAT_EQ(step(1.5f), 5.0f);
}

}  // namespace
}  // namespace ww
