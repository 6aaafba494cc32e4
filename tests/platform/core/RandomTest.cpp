// The shared generator: range ends and replay by seed.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

using ww::Random;

TEST(Random, IntegerRangeIncludesLowExcludesHigh) {
  Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    // With 2000 draws over three values, a value that can come up practically must, so a set of 3
    // means 0, 1 and 2 all occurred.
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 3u);
  // An empty range gives back its low end, and -4 to -3 holds just one whole number.
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(-4, -3), -4);
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
  Random r(7);
  float lo = 10, hi = -10;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.range(-2.0f, 2.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 2.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -1.99f);
  EXPECT_GT(hi, 1.99f);
}

TEST(Random, SameSeedSameStream) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
  b.seed(43);
  int differ = 0;
  for (int i = 0; i < 100; ++i) differ += a.range(0, 1000) != b.range(0, 1000);
  // Unrelated streams over 1000 values agree about once in 1000 draws.
  EXPECT_GT(differ, 50);
}
