// Exact overlap of every shape pair: touching, just apart, turned by yaw,
// far from the origin; and bounds that never miss a counted overlap.
#include "platform/physics/PlacedShape.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ww {
namespace {

// Checks whether pairs of boxes, spheres and cylinders, placed by a position and a yaw, count as
// overlapping. A table of named pairs with known answers goes through the overlap test in both
// argument orders. A second test compares yaws a full turn apart, and a seeded random sweep ties
// overlap to the bounds. Sizes are measured from the centre and touching counts, so two cubes of
// size 1 overlap at distance 2 but not at 2.001.
struct OverlapCase {
  std::string name;
  Shape shapeA;
  Pose poseA;
  Shape shapeB;
  Pose poseB;
  bool overlapping;
};

// Half the diagonal of the cube's 2 by 2 footprint: turned by 45 degrees, the cube reaches this
// far along X, so its corner meets the next cube's face at 1 + 1.414.
const float kRoot2 = std::sqrt(2.0f);

// Yaw is in degrees. The table also fixes its direction: a turn of 45 must carry +Z towards +X, or
// the thin box in box_box_apart_on_turned_axis_only would lie the other way and overlap.
Pose at(float x, float y, float z, float yaw = 0.0f) { return {{x, y, z}, yaw}; }

std::vector<OverlapCase> overlapCases() {
  const Shape cube = Shape::box({1, 1, 1});
  const Shape ball = Shape::sphere(1);
  // The flat end sets the can apart from the ball at (1.7, 1.9, 1.7). The cube's corner is 0.7
  // away on X and on Z, 0.99 in all, so the can covers it. The ball has 0.9 of height to bridge as
  // well, and 0.49 + 0.49 + 0.81 = 1.79 exceeds its squared radius of 1.
  const Shape can = Shape::cylinder(1, 1);
  // Corner rows catch a test done axis by axis: at 1.72 the gap is 0.72 on both X and Z, less than
  // the radius, yet 2 * 0.72 * 0.72 = 1.037 is more than 1, so the shapes are apart.
  return {
      {"box_box_faces_touch", cube, at(0, 0, 0), cube, at(2, 0, 0), true},
      {"box_box_faces_apart", cube, at(0, 0, 0), cube, at(2.001f, 0, 0), false},
      {"box_box_stacked_touch", cube, at(0, 0, 0), cube, at(0, 2, 0), true},
      {"box_box_stacked_apart", cube, at(0, 0, 0), cube, at(0, 2.001f, 0), false},
      {"box_box_negative_side_touch", cube, at(-5, 0, -5), cube, at(-7, 0, -5), true},
      {"box_box_corner_of_turned_box_pokes_in", cube, at(0, 0, 0), cube, at(1 + kRoot2 - 0.001f, 0, 0, 45), true},
      {"box_box_corner_of_turned_box_short", cube, at(0, 0, 0), cube, at(1 + kRoot2 + 0.001f, 0, 0, 45), false},
      {"box_box_both_turned_faces_touch", cube, at(0, 0, 0, 45), cube, at(kRoot2, 0, -kRoot2, 45), true},
      {"box_box_both_turned_faces_apart", cube, at(0, 0, 0, 45), cube, at(1.42f, 0, -1.42f, 45), false},
      // Apart only along the turned box's own axis: A's axes alone would say overlap.
      {"box_box_apart_on_turned_axis_only", cube, at(0, 0, 0), Shape::box({3, 1, 0.2f}), at(2.2f, 0, 2.2f, 45), false},
      {"box_box_quarter_turn_touch", Shape::box({2, 1, 0.5f}), at(0, 0, 0, 90), cube, at(1.5f, 0, 0), true},
      {"box_box_quarter_turn_apart", Shape::box({2, 1, 0.5f}), at(0, 0, 0, -270), cube, at(1.501f, 0, 0), false},
      {"box_box_far_from_origin_touch", cube, at(3000, 0, -3000), cube, at(3002, 0, -3000), true},
      {"box_box_far_from_origin_apart", cube, at(3000, 0, -3000), cube, at(3002.01f, 0, -3000), false},
      {"box_sphere_face_touch", cube, at(0, 0, 0), ball, at(2, 0, 0), true},
      {"box_sphere_face_apart", cube, at(0, 0, 0), ball, at(2.001f, 0, 0), false},
      {"box_sphere_near_corner", cube, at(0, 0, 0), ball, at(1.7f, 0, 1.7f), true},
      {"box_sphere_past_corner_inside_bounds", cube, at(0, 0, 0), ball, at(1.72f, 0, 1.72f), false},
      {"box_sphere_turned_corner_touch", cube, at(0, 0, 0, 45), ball, at(kRoot2 + 0.999f, 0, 0), true},
      {"box_sphere_turned_corner_apart", cube, at(0, 0, 0, 45), ball, at(kRoot2 + 1.001f, 0, 0), false},
      {"box_sphere_centre_inside", Shape::box({5, 5, 5}), at(0, 0, 0), Shape::sphere(0.1f), at(1, 1, 1), true},
      {"box_sphere_above_edge_apart", cube, at(0, 0, 0), ball, at(1.7f, 1.9f, 1.7f), false},
      {"box_cylinder_side_touch", cube, at(0, 0, 0), can, at(2, 0, 0), true},
      {"box_cylinder_top_touch", cube, at(0, 0, 0), can, at(0, 2, 0), true},
      {"box_cylinder_top_apart", cube, at(0, 0, 0), can, at(0, 2.001f, 0), false},
      {"box_cylinder_flat_top_over_corner", cube, at(0, 0, 0), can, at(1.7f, 1.9f, 1.7f), true},
      {"box_cylinder_past_corner", cube, at(0, 0, 0), can, at(1.72f, 0, 1.72f), false},
      {"box_cylinder_turned_corner_reaches", cube, at(0, 0, 0, 45), can, at(2.3f, 0, 0), true},
      {"box_cylinder_unturned_falls_short", cube, at(0, 0, 0), can, at(2.3f, 0, 0), false},
      {"sphere_sphere_touch", ball, at(0, 0, 0), ball, at(2, 0, 0), true},
      {"sphere_sphere_apart", ball, at(0, 0, 0), ball, at(2.001f, 0, 0), false},
      {"sphere_sphere_diagonal_touch", ball, at(0, 0, 0), ball, at(1.1547f, 1.1547f, 1.1547f), true},
      {"sphere_sphere_diagonal_apart", ball, at(0, 0, 0), ball, at(1.156f, 1.156f, 1.156f), false},
      {"sphere_cylinder_on_top", ball, at(0, 2, 0), can, at(0, 0, 0), true},
      {"sphere_cylinder_over_top_apart", ball, at(0, 2.001f, 0), can, at(0, 0, 0), false},
      {"sphere_cylinder_near_rim", ball, at(1.7f, 1.7f, 0), can, at(0, 0, 0), true},
      {"sphere_cylinder_past_rim", ball, at(1.72f, 1.72f, 0), can, at(0, 0, 0), false},
      {"sphere_cylinder_beside", ball, at(0, 0, -2), can, at(0, 0, 0, 33), true},
      {"cylinder_cylinder_side_touch", can, at(0, 0, 0), can, at(2, 0, 0), true},
      {"cylinder_cylinder_side_apart", can, at(0, 0, 0), can, at(2.001f, 0, 0), false},
      {"cylinder_cylinder_diagonal", can, at(0, 0, 0), can, at(1.41f, 0, 1.41f), true},
      {"cylinder_cylinder_stacked_touch", can, at(0, 0, 0), can, at(0.5f, 2, 0), true},
      {"cylinder_cylinder_stacked_apart", can, at(0, 0, 0), can, at(0.5f, 2.001f, 0), false},
      {"cylinder_cylinder_level_but_far", can, at(0, 0, 0), can, at(3, 0.5f, 0), false},
      {"point_sphere_on_box_face", cube, at(0, 0, 0), Shape::sphere(0), at(1, 0.3f, -0.2f), true},
  };
}

TEST(PlacedShapeTest, OverlapTableBothWays) {
  for (const OverlapCase& test : overlapCases()) {
    const PlacedShape a(test.shapeA, test.poseA);
    const PlacedShape b(test.shapeB, test.poseB);
    EXPECT_EQ(a.overlaps(b), test.overlapping) << test.name;
    // A mixed pair stands in the table in one order, so this call covers the other.
    EXPECT_EQ(b.overlaps(a), test.overlapping) << test.name << " (swapped)";
  }
}

TEST(PlacedShapeTest, YawIsTakenModuloAFullTurn) {
  // The half length of 3 lies along X until a quarter turn brings it onto Z, where it passes the
  // ball's near side at 2.6 - 0.5 = 2.1.
  const Shape plank = Shape::box({3, 0.5f, 0.2f});
  const Shape ball = Shape::sphere(0.5f);
  const Pose ballPose = at(0, 0, 2.6f);
  for (const float yaw : {90.0f, 450.0f, -270.0f}) {
    EXPECT_TRUE(PlacedShape(plank, at(0, 0, 0, yaw)).overlaps(PlacedShape(ball, ballPose))) << yaw;
  }
  // Unturned, the plank ends at z 0.2, which shows that the hits above come from the yaw.
  EXPECT_FALSE(PlacedShape(plank, at(0, 0, 0, 0)).overlaps(PlacedShape(ball, ballPose)));
}

// Random pairs of all kinds: whenever the shapes count as overlapping, their
// bounds must overlap too, or the broadphase would lose the contact.
TEST(PlacedShapeTest, BoundsHoldEveryCountedOverlap) {
  std::mt19937 random(7u);
  const auto uniform = [&random](float low, float high) {
    // The top 24 of the 32 random bits fit a float exactly, and scaling by 1 / 2^24 gives a
    // fraction from 0 to just below 1.
    return low + (high - low) * static_cast<float>(random() >> 8) * (1.0f / 16777216.0f);
  };
  const auto randomShape = [&]() {
    switch (random() % 3) {
      case 0: return Shape::box({uniform(0, 3), uniform(0, 3), uniform(0, 3)});
      case 1: return Shape::sphere(uniform(0, 3));
      default: return Shape::cylinder(uniform(0, 3), uniform(0, 3));
    }
  };
  int overlapping = 0;
  for (int i = 0; i < 20000; ++i) {
    // Thousands of units out, neighbouring floats are up to about 0.0005 apart, so rounding in the
    // bounds can matter.
    const glm::vec3 base(uniform(-5000, 5000), uniform(-50, 50), uniform(-5000, 5000));
    const PlacedShape a(randomShape(), {base, uniform(-720, 720)});
    const glm::vec3 offset(uniform(-7, 7), uniform(-7, 7), uniform(-7, 7));
    const PlacedShape b(randomShape(), {base + offset, uniform(-720, 720)});
    // Bounds may overlap while the shapes don't, so nothing is asked of such pairs.
    if (!a.overlaps(b)) continue;
    ++overlapping;
    EXPECT_TRUE(a.bounds().overlaps(b.bounds())) << "pair " << i;
  }
  // Without this floor the loop would also pass if overlaps returned false for every pair.
  EXPECT_GT(overlapping, 1000);
}

}  // namespace
}  // namespace ww
