// Partial fills: the area shown matches the amount for every method and
// origin, strips grow from their edge, and radial sweeps start at their
// origin and turn the right way.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/FillGeometry.h"

namespace ww {
namespace {

// Checks the triangle lists from FillGeometry by measuring them, without expecting a particular
// split into triangles. The area helper adds up triangle sizes to show how much is filled, and
// covers probes single points to show where. Neither depends on winding. Overlapping triangles
// would count twice in the area, so a right total also speaks against overlap.
float area(const std::vector<Vec2>& t) {
  float total = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3)
    total += std::abs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) / 2;
  return total;
}

// Whether a point lies in any of the triangles.
bool covers(const std::vector<Vec2>& t, Vec2 p) {
  // The sign of this cross product tells on which side of the line a-b the point c lies. A point
  // is inside when all three signs agree, whichever way the triangle winds; zero counts for both,
  // so edges are covered.
  auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const float d1 = side(t[i], t[i + 1], p), d2 = side(t[i + 1], t[i + 2], p), d3 = side(t[i + 2], t[i], p);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

const Rect kRect{100, 50, 200, 80};

TEST(FillGeometry, StripAreaFollowsTheAmount) {
  for (FillMethod method : {FillMethod::none, FillMethod::horizontal, FillMethod::vertical})
    for (FillOrigin origin : {FillOrigin::left, FillOrigin::right, FillOrigin::top, FillOrigin::bottom})
      for (bool clockwise : {true, false})
        for (float amount : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
          // The whole rect is 200 * 80 = 16000, so 0.25 should fill 4000, while none ignores the
          // amount and fills everything.
          const float expected = kRect.width * kRect.height * (method == FillMethod::none ? 1.0f : amount);
          const auto triangles = FillGeometry::triangles(kRect, method, usableFillOrigin(method, origin), clockwise, amount);
          EXPECT_NEAR(area(triangles), expected, 0.5f) << fillMethodName(method) << " " << amount;
        }
}

TEST(FillGeometry, StripsGrowFromTheirEdge) {
  // 0.3 of the width is 60: from the left the strip spans x 100 to 160, from the right 240 to 300.
  const auto fromLeft = FillGeometry::triangles(kRect, FillMethod::horizontal, FillOrigin::left, true, 0.3f);
  EXPECT_TRUE(covers(fromLeft, {110, 90}));
  EXPECT_FALSE(covers(fromLeft, {290, 90}));
  const auto fromRight = FillGeometry::triangles(kRect, FillMethod::horizontal, FillOrigin::right, true, 0.3f);
  EXPECT_TRUE(covers(fromRight, {290, 90}));
  // 0.3 of the height is 24, so the strip spans y 106 to 130.
  const auto fromBottom = FillGeometry::triangles(kRect, FillMethod::vertical, FillOrigin::bottom, true, 0.3f);
  EXPECT_TRUE(covers(fromBottom, {200, 125}));  // y grows downwards: the bottom is the larger y
  EXPECT_FALSE(covers(fromBottom, {200, 55}));
}

TEST(FillGeometry, RadialSweepsStartAtTheOriginAndTurnTheRightWay) {
  const Rect square{0, 0, 100, 100};
  const auto quarterClockwise = FillGeometry::triangles(square, FillMethod::radial, FillOrigin::top, true, 0.25f);
  EXPECT_NEAR(area(quarterClockwise), 2500, 0.5f);
  EXPECT_TRUE(covers(quarterClockwise, {75, 25}));   // top right, on screen
  EXPECT_FALSE(covers(quarterClockwise, {25, 25}));
  const auto quarterAnticlockwise = FillGeometry::triangles(square, FillMethod::radial, FillOrigin::top, false, 0.25f);
  EXPECT_TRUE(covers(quarterAnticlockwise, {25, 25}));
  EXPECT_FALSE(covers(quarterAnticlockwise, {75, 25}));
  // Clockwise from the left the sweep passes the top, the right and then the bottom, which leaves
  // the bottom left quarter for last.
  const auto threeQuartersFromLeft = FillGeometry::triangles(square, FillMethod::radial, FillOrigin::left, true, 0.75f);
  EXPECT_NEAR(area(threeQuartersFromLeft), 7500, 0.5f);
  EXPECT_FALSE(covers(threeQuartersFromLeft, {20, 70}));  // the last quarter, bottom left, is still empty
  EXPECT_NEAR(area(FillGeometry::triangles(square, FillMethod::radial, FillOrigin::bottom, true, 1.0f)), 10000, 0.5f);
  // Zero must give no triangles at all; a list of flat ones would also have zero area.
  EXPECT_TRUE(FillGeometry::triangles(square, FillMethod::radial, FillOrigin::top, true, 0.0f).empty());
}

}  // namespace
}  // namespace ww
