// The static broadphase against a brute-force scan: boxes on and across cell
// borders, at negative coordinates, far bigger than a cell, degenerate; each
// overlapping volume reported exactly once; removal and re-binning.
#include "platform/physics/StaticGrid.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace ww {
namespace {

constexpr float kCell = 4.0f;

Aabb box(float minX, float minZ, float maxX, float maxZ) { return {{minX, -1, minZ}, {maxX, 1, maxZ}}; }

class StaticGridTest : public ::testing::Test {
 protected:
  void add(const Aabb& bounds) {
    grid.insert(static_cast<std::uint32_t>(volumes.size()), bounds);
    volumes.push_back(bounds);
    present.push_back(true);
  }

  std::vector<std::uint32_t> query(const Aabb& area) const {
    std::vector<std::uint32_t> seen;
    grid.query(area, [&seen](std::uint32_t volume) { seen.push_back(volume); });
    return seen;  // in visit order: duplicates stay visible
  }

  std::vector<std::uint32_t> bruteForce(const Aabb& area) const {
    std::vector<std::uint32_t> expected;
    for (std::uint32_t i = 0; i < volumes.size(); ++i) {
      if (present[i] && volumes[i].overlapsXZ(area)) expected.push_back(i);
    }
    return expected;
  }

  void expectMatchesBruteForce(const Aabb& area) const {
    std::vector<std::uint32_t> seen = query(area);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, bruteForce(area)) << "query x [" << area.min.x << ", " << area.max.x << "] z ["
                                      << area.min.z << ", " << area.max.z << "]";
  }

  // Volumes whose edges sit on, just inside and just across cell borders, on
  // both sides of zero, plus ones spanning many cells.
  void addBorderScene() {
    for (float x = -12.0f; x <= 12.0f; x += kCell) {
      add(box(x, x, x, x));                          // a point on a cell corner
      add(box(x - 0.5f, -1.0f, x + 0.5f, 1.0f));     // straddling a vertical border
      add(box(x, x, x + kCell, x + kCell));          // exactly one cell wide, edges on borders
      add(box(x + 0.001f, 0.001f, x + 3.999f, 3.999f));  // strictly inside one cell
    }
    add(box(-100.0f, -100.0f, 100.0f, 100.0f));  // a stadium
    add(box(-3.0f, -0.25f, 3.0f, 0.25f));        // thin and long
    add(box(-1e5f, -2.0f, 1e5f, 2.0f));          // a road across the map
  }

  StaticGrid grid{kCell};
  std::vector<Aabb> volumes;
  std::vector<bool> present;
};

TEST_F(StaticGridTest, QueriesOnAndAcrossBordersMatchBruteForce) {
  addBorderScene();
  for (float x = -16.0f; x <= 16.0f; x += 1.0f) {
    for (float width : {0.0f, 0.5f, kCell, 9.0f}) {
      expectMatchesBruteForce(box(x, x * 0.5f, x + width, x * 0.5f + width));
      expectMatchesBruteForce(box(x - width, -width, x, 0.0f));
    }
  }
}

TEST_F(StaticGridTest, QueryWiderThanThePopulationVisitsEachOnce) {
  addBorderScene();
  expectMatchesBruteForce(box(-5e5f, -5e5f, 5e5f, 5e5f));
  expectMatchesBruteForce(box(-200.0f, -2.0f, 200.0f, 60.0f));  // a blast over a coarse level
}

TEST_F(StaticGridTest, RemovedVolumesAreGoneAndMovedOnesReportedWhereTheyAre) {
  addBorderScene();
  const std::uint32_t stadium = static_cast<std::uint32_t>(volumes.size() - 3);
  grid.remove(stadium);
  present[stadium] = false;
  EXPECT_FALSE(grid.contains(stadium));
  expectMatchesBruteForce(box(50.0f, 50.0f, 51.0f, 51.0f));

  grid.remove(1);  // moved: out of its cells, into others
  volumes[1] = box(-40.5f, -40.5f, -39.5f, -39.5f);
  grid.insert(1, volumes[1]);
  expectMatchesBruteForce(box(-12.6f, -1.0f, -11.6f, 1.0f));
  expectMatchesBruteForce(box(-40.0f, -40.0f, -40.0f, -40.0f));
  EXPECT_EQ(grid.size(), volumes.size() - 1);
}

}  // namespace
}  // namespace ww
