// The cell index: every inserted cell is found again with its value through
// growth, negative and extreme coordinates included; others stay missing.
#include "platform/physics/CellTable.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(CellTableTest, FindsEveryInsertedCellThroughGrowth) {
  CellTable table;
  EXPECT_EQ(table.find(0, 0), CellTable::kMissing);
  std::uint32_t value = 0;
  for (std::int32_t x = -60; x < 60; ++x) {
    for (std::int32_t z = -60; z < 60; z += 2) table.insert(x, z, value++);
  }
  const std::int32_t limit = CellTable::kCoordinateLimit;
  table.insert(limit, -limit, value++);
  table.insert(-1, -1 - 2 * 60, value++);
  ASSERT_EQ(table.size(), value);

  std::uint32_t expected = 0;
  for (std::int32_t x = -60; x < 60; ++x) {
    for (std::int32_t z = -60; z < 60; z += 2) {
      ASSERT_EQ(table.find(x, z), expected++) << x << "," << z;
      ASSERT_EQ(table.find(x, z + 1), CellTable::kMissing) << x << "," << z + 1;
    }
  }
  EXPECT_EQ(table.find(limit, -limit), expected++);
  EXPECT_EQ(table.find(-1, -121), expected);
  EXPECT_EQ(table.find(-limit, limit), CellTable::kMissing);
}

}  // namespace
}  // namespace ww
