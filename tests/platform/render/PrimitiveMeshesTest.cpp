// Primitive meshes: valid indices, unit normals that agree with each
// triangle's winding, the unit bounds every placement relies on, and
// closed shapes whose volume comes out right (a triangle wound the wrong
// way would subtract instead of add); the coarser cuts of the round kinds
// too, which must fill the same bounds with fewer vertices, stay convex, and
// keep their outline within half a pixel of the fine shape's at the largest
// size they are drawn; the small spheres' cuts are halves facing the viewer.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>
#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/render/MeshBatcher.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/QualityProfile.h"

namespace ww {
namespace {

constexpr float kPi = 3.14159265f;

struct Expected {
  int shape;
  const char* name;
  Vec3 halfExtent;   // the bounds reached on each axis
  float volume;      // enclosed volume; 0 for the open plane
  float tolerance;   // round shapes are polygons, a little smaller
};

int at(MeshKind kind) { return PrimitiveMeshes::indexOf(kind); }

const Expected kShapes[] = {
    {at(MeshKind::box), "box", {0.5f, 0.5f, 0.5f}, 1.0f, 1e-5f},
    {at(MeshKind::cylinder), "cylinder", {0.5f, 0.5f, 0.5f}, kPi * 0.25f, 0.03f},
    {at(MeshKind::cone), "cone", {0.5f, 0.5f, 0.5f}, kPi * 0.25f / 3, 0.01f},
    {at(MeshKind::sphere), "sphere", {0.5f, 0.5f, 0.5f}, kPi / 6, 0.05f},
    {at(MeshKind::roofPrism), "roofPrism", {0.5f, 0.5f, 0.5f}, 0.5f, 1e-5f},
    {at(MeshKind::plane), "plane", {0.5f, 0.0f, 0.5f}, 0.0f, 1e-5f},
    {PrimitiveMeshes::kCoarseCylinder, "coarse cylinder", {0.5f, 0.5f, 0.5f}, kPi * 0.25f, 0.09f},
    {PrimitiveMeshes::kCoarseCone, "coarse cone", {0.5f, 0.5f, 0.5f}, kPi * 0.25f / 3, 0.03f},
    // Four-sided round the axis.
    {PrimitiveMeshes::kSpeckCylinder, "speck cylinder", {0.5f, 0.5f, 0.5f}, kPi * 0.25f, 0.3f},
    {PrimitiveMeshes::kSpeckCone, "speck cone", {0.5f, 0.5f, 0.5f}, kPi * 0.25f / 3, 0.1f},
};

// The small spheres' cuts are halves drawn turned to face their viewer.
constexpr int kFacingHalves[] = {PrimitiveMeshes::kCoarseSphere, PrimitiveMeshes::kTinySphere,
                                 PrimitiveMeshes::kSpeckSphere};

float signedVolume(const MeshData& mesh) {
  double volume = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
               c = mesh.vertices[mesh.indices[i + 2]].position;
    volume += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(volume);
}

TEST(PrimitiveMeshes, EveryShapeIsWellFormedAndWindsOutwards) {
  static_assert(std::size(kShapes) + std::size(kFacingHalves) == PrimitiveMeshes::kShapeCount);
  for (const Expected& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const MeshData mesh = PrimitiveMeshes::buildShape(shape.shape);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    Vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(high[axis], shape.halfExtent[axis], 1e-4f) << "axis " << axis;
      EXPECT_NEAR(low[axis], -shape.halfExtent[axis], 1e-4f) << "axis " << axis;
    }
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      for (int k = 0; k < 3; ++k) ASSERT_LT(mesh.indices[i + k], mesh.vertices.size());
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
      const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
      const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::length(face) < 1e-7f) continue;
      const Vec3 averaged = a.normal + b.normal + c.normal;
      EXPECT_GT(glm::dot(face, averaged), 0.0f) << "triangle " << i / 3 << " winds against its normals";
    }
    EXPECT_NEAR(signedVolume(mesh), shape.volume, shape.tolerance);
  }
}

TEST(PrimitiveMeshes, RoundKindsHaveACoarseCutOfHalfTheTrianglesAndTheRestKeepTheirOwn) {
  for (MeshKind kind : {MeshKind::cylinder, MeshKind::cone, MeshKind::sphere}) {
    SCOPED_TRACE(std::string(meshKindName(kind)));
    const int coarse = PrimitiveMeshes::coarseIndexOf(kind);
    ASSERT_NE(coarse, PrimitiveMeshes::indexOf(kind));
    EXPECT_LE(PrimitiveMeshes::buildShape(coarse).triangleCount() * 2, PrimitiveMeshes::build(kind).triangleCount());
    EXPECT_LT(PrimitiveMeshes::buildShape(coarse).vertices.size(), PrimitiveMeshes::build(kind).vertices.size());
  }
  const MeshData tinySphere = PrimitiveMeshes::buildShape(PrimitiveMeshes::tinyIndexOf(MeshKind::sphere));
  EXPECT_LT(tinySphere.triangleCount(), PrimitiveMeshes::buildShape(PrimitiveMeshes::kCoarseSphere).triangleCount());
  EXPECT_EQ(PrimitiveMeshes::tinyIndexOf(MeshKind::cone), PrimitiveMeshes::coarseIndexOf(MeshKind::cone));
  // The speck cuts are the fewest triangles of each round kind.
  for (MeshKind kind : {MeshKind::cylinder, MeshKind::cone, MeshKind::sphere}) {
    SCOPED_TRACE(std::string(meshKindName(kind)));
    EXPECT_LT(PrimitiveMeshes::buildShape(PrimitiveMeshes::speckIndexOf(kind)).triangleCount(),
              PrimitiveMeshes::buildShape(PrimitiveMeshes::tinyIndexOf(kind)).triangleCount());
  }
  for (MeshKind kind : {MeshKind::box, MeshKind::roofPrism, MeshKind::plane}) {
    EXPECT_EQ(PrimitiveMeshes::coarseIndexOf(kind), PrimitiveMeshes::indexOf(kind));
    EXPECT_EQ(PrimitiveMeshes::tinyIndexOf(kind), PrimitiveMeshes::indexOf(kind));
    EXPECT_EQ(PrimitiveMeshes::speckIndexOf(kind), PrimitiveMeshes::indexOf(kind));
  }
  EXPECT_EQ(PrimitiveMeshes::buildShape(PrimitiveMeshes::indexOf(MeshKind::sphere)).vertices.size(),
            PrimitiveMeshes::build(MeshKind::sphere).vertices.size());
}

// How far the cut's outline falls inside the fine shape's, seen from the
// worst direction, in units of the shape's width: the largest gap between
// the two support functions (a convex shape's reach along a direction is
// its farthest vertex), over many directions and the cut's face normals,
// where its outline sits deepest.
// With `acrossTheAxis`, only the directions square to +y: the outline a
// viewer on the +y axis sees.
float outlineShortfall(const MeshData& fine, const MeshData& cut, bool acrossTheAxis = false) {
  const auto reach = [](const MeshData& mesh, Vec3 direction) {
    float most = -1e9f;
    for (const MeshVertex& v : mesh.vertices) most = std::max(most, glm::dot(v.position, direction));
    return most;
  };
  std::vector<Vec3> directions;
  constexpr int kSpread = 4000;
  for (int i = 0; i < kSpread; ++i) {
    const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / kSpread, r = std::sqrt(1 - y * y);
    const float turn = static_cast<float>(i) * kPi * (3 - std::sqrt(5.0f));
    directions.emplace_back(r * std::cos(turn), y, r * std::sin(turn));
    if (acrossTheAxis) directions.back() = Vec3(std::cos(turn), 0, std::sin(turn));
  }
  for (size_t i = 0; i < cut.indices.size(); i += 3) {
    const Vec3 a = cut.vertices[cut.indices[i]].position, b = cut.vertices[cut.indices[i + 1]].position,
               c = cut.vertices[cut.indices[i + 2]].position;
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    if (!acrossTheAxis) directions.push_back(normal);
    else if (glm::length(Vec3(normal.x, 0, normal.z)) > 1e-4f) directions.push_back(glm::normalize(Vec3(normal.x, 0, normal.z)));
  }
  float worst = 0;
  for (Vec3 d : directions) worst = std::max(worst, reach(fine, d) - reach(cut, d));
  return worst;
}

// A cut drawn no wider than `share` of the view's height strays from the
// fine shape by under half a pixel of Medium's scene in a 720-pixel window.
TEST(PrimitiveMeshes, CutsAreConvexAndStayWithinHalfAPixelOfTheFineShape) {
  const float sceneHeight = 720 * QualityProfile::forLevel(1).resolutionScale;
  const struct {
    int cut;
    MeshKind kind;
    float share;
  } cuts[] = {{PrimitiveMeshes::kCoarseCylinder, MeshKind::cylinder, MeshBatcher::kCoarseBelow},
              {PrimitiveMeshes::kCoarseCone, MeshKind::cone, MeshBatcher::kCoarseBelow},
              {PrimitiveMeshes::kCoarseSphere, MeshKind::sphere, MeshBatcher::kCoarseBelow},
              {PrimitiveMeshes::kTinySphere, MeshKind::sphere, MeshBatcher::kTinyBelow},
              {PrimitiveMeshes::kSpeckCylinder, MeshKind::cylinder, MeshBatcher::kSpeckBelow},
              {PrimitiveMeshes::kSpeckCone, MeshKind::cone, MeshBatcher::kSpeckBelow},
              {PrimitiveMeshes::kSpeckSphere, MeshKind::sphere, MeshBatcher::kSpeckBelow}};
  for (const auto& c : cuts) {
    SCOPED_TRACE(c.cut);
    const MeshData cut = PrimitiveMeshes::buildShape(c.cut);
    for (size_t i = 0; i < cut.indices.size(); i += 3) {
      const Vec3 a = cut.vertices[cut.indices[i]].position, b = cut.vertices[cut.indices[i + 1]].position,
                 c2 = cut.vertices[cut.indices[i + 2]].position;
      const Vec3 outward = glm::normalize(glm::cross(b - a, c2 - a));
      for (const MeshVertex& v : cut.vertices)
        ASSERT_LT(glm::dot(v.position - a, outward), 1e-4f) << "triangle " << i / 3 << " dents the shape";
    }
    const bool half = PrimitiveMeshes::facesViewer(c.cut);
    EXPECT_LT(outlineShortfall(PrimitiveMeshes::build(c.kind), cut, half) * c.share * sceneHeight, 0.5f);
  }
}

// A facing half holds what a viewer far up its +y axis sees of the sphere:
// the top half, every triangle turned up towards that viewer (none for the
// driver to cull), its rim the sphere's full width on the equator.
TEST(PrimitiveMeshes, SmallSpheresAreHalvesEveryTriangleOfWhichFacesTheViewer) {
  size_t triangles = 1000;
  for (int shape : kFacingHalves) {
    SCOPED_TRACE(shape);
    EXPECT_TRUE(PrimitiveMeshes::facesViewer(shape));
    const MeshData half = PrimitiveMeshes::buildShape(shape);
    Vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : half.vertices) {
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-4f) << "on the sphere";
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    EXPECT_NEAR(low.y, 0.0f, 1e-4f);
    EXPECT_NEAR(high.y, 0.5f, 1e-4f);
    EXPECT_NEAR(high.x, 0.5f, 1e-4f);
    for (size_t i = 0; i < half.indices.size(); i += 3) {
      const MeshVertex& a = half.vertices[half.indices[i]];
      const MeshVertex& b = half.vertices[half.indices[i + 1]];
      const MeshVertex& c = half.vertices[half.indices[i + 2]];
      const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      EXPECT_GT(face.y, 0.0f) << "triangle " << i / 3 << " turns away from the viewer";
      EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3 << " winds against its normals";
    }
    EXPECT_LT(half.triangleCount(), triangles) << "each cut smaller than the one before";
    triangles = half.triangleCount();
  }
  for (int shape = 0; shape < PrimitiveMeshes::kShapeCount; ++shape)
    EXPECT_EQ(PrimitiveMeshes::facesViewer(shape), std::count(std::begin(kFacingHalves), std::end(kFacingHalves), shape) == 1);
}

TEST(PrimitiveMeshes, PlaneFacesUpAndRoofRidgeRunsAlongX) {
  for (const MeshVertex& v : PrimitiveMeshes::build(MeshKind::plane).vertices) EXPECT_EQ(v.normal, Vec3(0, 1, 0));
  int ridgePoints = 0;
  for (const MeshVertex& v : PrimitiveMeshes::build(MeshKind::roofPrism).vertices)
    if (v.position.y > 0.49f) {
      EXPECT_NEAR(v.position.z, 0.0f, 1e-6f);
      ++ridgePoints;
    }
  EXPECT_GT(ridgePoints, 0);
}

}  // namespace
}  // namespace ww
