// Primitive meshes: valid indices, unit normals that agree with each
// triangle's winding, the unit bounds every placement relies on, and
// closed shapes whose volume comes out right (a triangle wound the wrong
// way would subtract instead of add); the coarser cuts of the round kinds
// too, which must fill the same bounds (the six-sided speck sphere a little
// less) with fewer vertices.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include <glm/geometric.hpp>

#include "platform/render/PrimitiveMeshes.h"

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
    {PrimitiveMeshes::kCoarseSphere, "coarse sphere", {0.5f, 0.5f, 0.5f}, kPi / 6, 0.12f},
    {PrimitiveMeshes::kTinySphere, "tiny sphere", {0.5f, 0.5f, 0.5f}, kPi / 6, 0.2f},
    // Four-sided round the axis; the sphere six-sided with its widest rings at 60 degrees from the poles.
    {PrimitiveMeshes::kSpeckCylinder, "speck cylinder", {0.5f, 0.5f, 0.5f}, kPi * 0.25f, 0.3f},
    {PrimitiveMeshes::kSpeckCone, "speck cone", {0.5f, 0.5f, 0.5f}, kPi * 0.25f / 3, 0.1f},
    {PrimitiveMeshes::kSpeckSphere, "speck sphere", {0.4330127f, 0.5f, 0.375f}, kPi / 6, 0.21f},
};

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
  static_assert(std::size(kShapes) == PrimitiveMeshes::kShapeCount);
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
