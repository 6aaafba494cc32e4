// The camera-to-player segment against placed unit boxes: crossing,
// beside, under, beyond either end, turned, and flattened.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/SightLine.h"

namespace ww {
namespace {

// Read right to left: the unit cube is scaled, then turned about its own vertical axis, then
// moved, so size runs along the box's own sides and center is its middle.
Mat4 boxAt(Vec3 center, Vec3 size, float yawDegrees = 0) {
  return glm::translate(Mat4(1.0f), center) * glm::rotate(Mat4(1.0f), glm::radians(yawDegrees), Vec3(0, 1, 0)) *
         glm::scale(Mat4(1.0f), size);
}

TEST(SightLine, BlockedOnlyByBoxesThatCrossTheSegment) {
  // The segment drops 9 over 20 units of z, so at z = -9 it is at y = 10 - 9 * 11 / 20 = 5.05:
  // inside the wall's 0 to 8, well above the kerb's 0.5.
  const SightLine line({0, 10, -20}, {0, 1, 0});
  struct Case {
    const char* what;
    Mat4 box;
    bool blocked;
  };
  const Case cases[] = {
      {"a wall halfway", boxAt({0, 4, -9}, {6, 8, 2}), true},
      {"the same wall moved aside", boxAt({12, 4, -9}, {6, 8, 2}), false},
      {"a low kerb under the line", boxAt({0, 0.25f, -9}, {6, 0.5f, 2}), false},
      {"behind the player", boxAt({0, 4, 8}, {6, 8, 2}), false},
      {"behind the camera", boxAt({0, 10, -30}, {6, 8, 2}), false},
      {"a thin turned slab across the line", boxAt({0, 5.5f, -10}, {10, 1, 0.2f}, 30), true},
      {"a flattened mesh", boxAt({0, 4, -9}, {6, 0, 2}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(line.blockedBy(c.box), c.blocked) << c.what;
}

}  // namespace
}  // namespace ww
