// The still casters' shadow outlines: the hull of each mesh's corners
// flattened along the sun as the planar shader flattens them (parts below
// the ground stay where they are), the fans built from them covering each
// outline once, and the tiles a view draws.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ShadowHulls.h"
#include "platform/render/ViewVolume.h"

namespace ww {
namespace {

float areaOf(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

MeshInstance placedAt(Vec3 position, Vec3 size, float yawDegrees = 0) {
  Mat4 m = glm::translate(Mat4(1.0f), position);
  m = glm::rotate(m, glm::radians(yawDegrees), Vec3(0, 1, 0));
  m = glm::scale(m, size);
  return MeshInstance::make(m, Color::white(), Color::clear(), MeshDetail::none);
}

TEST(ShadowHullsTest, OutlinesAreTheFlattenedMeshesHulls) {
  const float pi = 3.14159265f;
  struct Case {
    const char* what;
    MeshKind kind;
    MeshInstance placed;
    Vec3 towardsSun;
    size_t corners;
    float area;
  };
  const Case cases[] = {
      {"box, sun overhead", MeshKind::box, placedAt({0, 2, 0}, {2, 4, 2}), {0, 1, 0}, 4, 4},
      // The top moves 4 / 0.8 * 0.6 = 3 along -x: a 5 by 2 rectangle.
      {"box, sun from +x", MeshKind::box, placedAt({0, 2, 0}, {2, 4, 2}), {0.6f, 0.8f, 0}, 4, 10},
      // Half of it stands below the ground: only the top 1 m is thrown, 0.75 m.
      {"box half sunk", MeshKind::box, placedAt({0, 0, 0}, {2, 2, 2}), {0.6f, 0.8f, 0}, 4, 2 * 2.75f},
      // Seen along the diagonal the corners round the top and bottom make a hexagon.
      {"box, sun from a corner", MeshKind::box, placedAt({0, 0.5f, 0}, {1, 1, 1}),
       glm::normalize(Vec3(1, 1.41421356f, 1)), 6, 1 + 1.41421356f},
      {"cylinder, sun overhead", MeshKind::cylinder, placedAt({5, 0.5f, 5}, {2, 1, 2}, 30), {0, 1, 0}, 16,
       16 * 0.5f * std::sin(2 * pi / 16)},
      {"roof, sun overhead", MeshKind::roofPrism, placedAt({0, 0.5f, 0}, {3, 1, 2}), {0, 1, 0}, 4, 6},
  };
  ShadowHulls hulls;
  std::vector<Vec2> outline;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hulls.outline(PrimitiveMeshes::indexOf(c.kind), c.placed, c.towardsSun, 0.0f, outline);
    EXPECT_EQ(outline.size(), c.corners);
    EXPECT_NEAR(areaOf(outline), c.area, 1e-3f * c.area) << "counter-clockwise seen from above, x right and z up";
  }
}

// A small round shape's outline keeps only the corners that stand out more
// than the tolerance: fewer than a large one of the same mesh has (its true
// corners, scaled down), yet none of those is further off its edges.
TEST(ShadowHullsTest, SmallRoundOutlinesAreThinnedWithinTheTolerance) {
  const int sphere = PrimitiveMeshes::indexOf(MeshKind::sphere);
  ShadowHulls hulls;
  std::vector<Vec2> large, small;
  const float largeSize = 20, smallSize = 0.6f;
  hulls.outline(sphere, placedAt({0, 20, 0}, Vec3(largeSize)), {0, 1, 0}, 0.0f, large);
  hulls.outline(sphere, placedAt({0, 0.3f, 0}, Vec3(smallSize)), {0, 1, 0}, 0.0f, small);
  ASSERT_GE(small.size(), 3u);
  EXPECT_LT(small.size(), large.size());
  float perimeter = 0;
  for (size_t i = 0; i < small.size(); ++i) perimeter += glm::length(small[(i + 1) % small.size()] - small[i]);
  for (Vec2 corner : large) {
    corner *= smallSize / largeSize;
    float outside = std::numeric_limits<float>::lowest();  // how far past the nearest edge's line
    for (size_t i = 0; i < small.size(); ++i) {
      const Vec2 a = small[i], edge = small[(i + 1) % small.size()] - a;
      const float past = (edge.x * (corner.y - a.y) - edge.y * (corner.x - a.x)) / -glm::length(edge);
      outside = std::max(outside, past);
    }
    EXPECT_LE(outside, ShadowHulls::kThinTolerance + 1e-4f) << "a true corner further off than the tolerance";
  }
  const float trueArea = areaOf(large) * (smallSize / largeSize) * (smallSize / largeSize);
  EXPECT_GE(areaOf(small), trueArea - ShadowHulls::kThinTolerance * perimeter) << "counter-clockwise, and most of it";
}

TEST(ShadowHullsTest, TheFansCoverEachOutlineOnceTileByTile) {
  StillCasters::KindLists casters;
  casters[PrimitiveMeshes::indexOf(MeshKind::box)] = {placedAt({0, 2, 0}, {2, 4, 2}), placedAt({10, 1, 0}, {1, 2, 1}, 45),
                                                       placedAt({100, 1, 5}, {1, 2, 1})};
  casters[PrimitiveMeshes::indexOf(MeshKind::sphere)] = {placedAt({-10, 1, 4}, {2, 2, 2})};
  const Vec3 sun = glm::normalize(Vec3(0.45f, 1.0f, -0.6f));
  ShadowHulls hulls;
  float outlinesArea = 0;
  size_t outlineTriangles = 0;
  std::vector<Vec2> outline;
  for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind)
    for (const MeshInstance& placed : casters[static_cast<size_t>(kind)]) {
      hulls.outline(kind, placed, sun, 0.02f, outline);
      outlinesArea += areaOf(outline);
      outlineTriangles += outline.size() - 2;
    }
  ShadowGeometry geometry;
  hulls.build(casters, sun, 0.02f, geometry);
  ASSERT_EQ(geometry.triangleCount(), outlineTriangles);
  float fansArea = 0;
  for (size_t i = 0; i < geometry.indices.size(); i += 3) {
    const float area = areaOf({geometry.points[geometry.indices[i]], geometry.points[geometry.indices[i + 1]],
                               geometry.points[geometry.indices[i + 2]]});
    EXPECT_GE(area, 0.0f) << "no fan folds back over itself";
    fansArea += area;
  }
  EXPECT_NEAR(fansArea, outlinesArea, 1e-3f * outlinesArea);

  // Three tiles: x in [-40, 0), [0, 40) and [80, 120); a view of the far one draws only its run.
  ASSERT_EQ(geometry.tiles.size(), 3u);
  uint32_t covered = 0;
  for (const ShadowGeometry::Tile& tile : geometry.tiles) covered += tile.indexCount;
  EXPECT_EQ(covered, geometry.indices.size());
  const Mat4 lookingAtTheFarOne = glm::perspective(glm::radians(30.0f), 1.0f, 0.5f, 100.0f) *
                                  glm::lookAt(Vec3(100, 30, 5), Vec3(100, 0, 5.01f), Vec3(0, 0, 1));
  std::vector<std::array<uint32_t, 2>> runs;
  geometry.shownRuns(ViewVolume(lookingAtTheFarOne), 0.02f, runs);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0][0], geometry.tiles.back().firstIndex);
  EXPECT_EQ(runs[0][1], geometry.tiles.back().indexCount);
  const Mat4 overAll = glm::ortho(-200.0f, 200.0f, -200.0f, 200.0f, 1.0f, 100.0f) *
                       glm::lookAt(Vec3(0, 50, 0), Vec3(0, 0, 0.01f), Vec3(0, 0, 1));
  geometry.shownRuns(ViewVolume(overAll), 0.02f, runs);
  ASSERT_EQ(runs.size(), 1u) << "neighbouring runs are joined";
  EXPECT_EQ(runs[0][1], geometry.indices.size());
}

// A rebuild takes the outlines it already has and works out the rest: the
// same geometry as a build from nothing.
TEST(ShadowHullsTest, ARebuildMatchesABuildFromNothing) {
  const Vec3 sun = glm::normalize(Vec3(0.45f, 1.0f, -0.6f));
  StillCasters::KindLists casters;
  auto& boxes = casters[PrimitiveMeshes::indexOf(MeshKind::box)];
  boxes = {placedAt({0, 2, 0}, {2, 4, 2}), placedAt({10, 1, 0}, {1, 2, 1}, 45), placedAt({50, 1, 5}, {1, 2, 1})};
  casters[PrimitiveMeshes::indexOf(MeshKind::sphere)] = {placedAt({-10, 1, 4}, {2, 2, 2})};
  ShadowHulls reused;
  ShadowGeometry first, again, fresh;
  reused.build(casters, sun, 0.02f, first);
  boxes[1] = placedAt({12, 1, 0}, {1, 2, 1}, 30);  // one moved
  boxes.pop_back();                                // one gone
  reused.build(casters, sun, 0.02f, again);
  ShadowHulls().build(casters, sun, 0.02f, fresh);
  EXPECT_EQ(again.points, fresh.points);
  EXPECT_EQ(again.indices, fresh.indices);
  ASSERT_EQ(again.tiles.size(), fresh.tiles.size());
  // A row of a hundred, then seventy in a row gone (more than a rebuild looks
  // past), one moved and one new among those left.
  boxes.clear();
  for (int i = 0; i < 100; ++i) boxes.push_back(placedAt({3.0f * i, 1, 20}, {1, 2, 1}));
  reused.build(casters, sun, 0.02f, again);
  boxes.erase(boxes.begin() + 10, boxes.begin() + 80);
  boxes[5] = placedAt({15, 1, 22}, {1, 2, 1});
  boxes.insert(boxes.begin() + 20, placedAt({100, 1, 30}, {2, 2, 2}));
  reused.build(casters, sun, 0.02f, again);
  ShadowHulls().build(casters, sun, 0.02f, fresh);
  EXPECT_EQ(again.points, fresh.points);
  EXPECT_EQ(again.indices, fresh.indices);
  reused.build(casters, glm::normalize(Vec3(-0.3f, 1.0f, 0.2f)), 0.02f, again);  // the sun moved: nothing is reused
  ShadowHulls().build(casters, glm::normalize(Vec3(-0.3f, 1.0f, 0.2f)), 0.02f, fresh);
  EXPECT_EQ(again.points, fresh.points);
}

}  // namespace
}  // namespace ww
