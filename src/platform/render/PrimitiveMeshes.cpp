// The primitive shapes. Faces are added through helpers that order each
// triangle to face along its intended normal, so every shape winds
// counter-clockwise from outside without hand-checked index lists.
#include "platform/render/PrimitiveMeshes.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include <glm/geometric.hpp>

namespace ww {
namespace {

constexpr float kPi = 3.14159265358979f;

// How finely a round shape is cut round its axis. The fine cut is coarse
// enough that a city of thousands of round props stays cheap to transform
// on a software rasteriser and fine enough to read as round up close. The
// coarser cuts are for shapes small on screen (MeshBatcher::shapeFor): an
// eight-sided outline lies inside the sixteen-sided one by 8% of the
// radius, a four-sided one by 29%, under half a pixel at the largest size
// each is drawn (12 and 3 pixels wide of Medium's 612).
constexpr int kFineSegments = 16, kCoarseSegments = 8, kSpeckSegments = 4;

std::vector<float> ringsAtDegrees(std::initializer_list<float> degrees) {
  std::vector<float> polar;
  for (float d : degrees) polar.push_back(d * kPi / 180);
  return polar;
}

class ShapeBuilder {
 public:
  explicit ShapeBuilder(int segments = kFineSegments) : segments_(segments) {}

  uint16_t vertex(Vec3 position, Vec3 normal) {
    mesh_.vertices.push_back({position, glm::normalize(normal)});
    return static_cast<uint16_t>(mesh_.vertices.size() - 1);
  }

  // Keeps the winding that faces `outward`.
  void triangle(uint16_t a, uint16_t b, uint16_t c, Vec3 outward) {
    const Vec3 pa = mesh_.vertices[a].position, pb = mesh_.vertices[b].position, pc = mesh_.vertices[c].position;
    const Vec3 face = glm::cross(pb - pa, pc - pa);
    if (glm::dot(face, outward) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  // A flat quad with corners in order around its edge.
  void flatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    const uint16_t ia = vertex(a, normal), ib = vertex(b, normal), ic = vertex(c, normal), id = vertex(d, normal);
    triangle(ia, ib, ic, normal);
    triangle(ia, ic, id, normal);
  }

  void flatTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    triangle(vertex(a, normal), vertex(b, normal), vertex(c, normal), normal);
  }

  // A disc at height y facing up (+1) or down (-1): a fan from one rim
  // vertex, two triangles fewer than a fan from the centre for the same disc.
  void cap(float y, float facing) {
    const Vec3 normal(0, facing, 0);
    const uint16_t first = ringVertices(y, 0.5f, [&](Vec3) { return normal; });
    for (int i = 1; i + 1 < segments_; ++i) triangle(first, around(first, i), around(first, i + 1), normal);
  }

  int segments() const { return segments_; }

  // segments() vertices round a circle, returning the first; nothing on
  // these shapes changes across the seam, so its vertices are shared.
  template <class NormalAt>
  uint16_t ringVertices(float y, float radius, NormalAt normalAt) {
    const uint16_t first = static_cast<uint16_t>(mesh_.vertices.size());
    for (int i = 0; i < segments_; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments_);
      const Vec3 p(std::cos(angle) * radius, y, std::sin(angle) * radius);
      vertex(p, normalAt(p));
    }
    return first;
  }

  // The i-th vertex of the ring starting at `first`, the seam wrapping round.
  uint16_t around(uint16_t first, int i) const { return static_cast<uint16_t>(first + i % segments_); }

  MeshData take() { return std::move(mesh_); }

 private:
  int segments_;
  MeshData mesh_;
};

MeshData buildBox() {
  ShapeBuilder b;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-0.5f, 0.5f}) {
      Vec3 normal(0.0f);
      normal[axis] = side * 2;
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      Vec3 corners[4];
      const float us[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, vs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
      for (int i = 0; i < 4; ++i) {
        corners[i][axis] = side;
        corners[i][u] = us[i];
        corners[i][v] = vs[i];
      }
      b.flatQuad(corners[0], corners[1], corners[2], corners[3], normal);
    }
  return b.take();
}

MeshData buildCylinder(int segmentCount) {
  ShapeBuilder b(segmentCount);
  const int segments = b.segments();
  auto radial = [](Vec3 p) { return Vec3(p.x, 0, p.z); };
  const uint16_t bottom = b.ringVertices(-0.5f, 0.5f, radial);
  const uint16_t top = b.ringVertices(0.5f, 0.5f, radial);
  for (int i = 0; i < segments; ++i) {
    const uint16_t b0 = b.around(bottom, i), b1 = b.around(bottom, i + 1);
    const uint16_t t0 = b.around(top, i), t1 = b.around(top, i + 1);
    const float mid = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    const Vec3 outward(std::cos(mid), 0, std::sin(mid));
    b.triangle(b0, b1, t1, outward);
    b.triangle(b0, t1, t0, outward);
  }
  b.cap(0.5f, 1);
  b.cap(-0.5f, -1);
  return b.take();
}

MeshData buildCone(int segmentCount) {
  ShapeBuilder b(segmentCount);
  const int segments = b.segments();
  // The side's normal leans up by the slope: radius 0.5 over height 1.
  auto slanted = [](Vec3 p) { return Vec3(p.x * 2, 0.5f, p.z * 2); };
  const uint16_t base = b.ringVertices(-0.5f, 0.5f, slanted);
  for (int i = 0; i < segments; ++i) {
    const float mid = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    const Vec3 midNormal(std::cos(mid), 0.5f, std::sin(mid));
    const uint16_t apex = b.vertex({0, 0.5f, 0}, midNormal);
    b.triangle(b.around(base, i), b.around(base, i + 1), apex, midNormal);
  }
  b.cap(-0.5f, -1);
  return b.take();
}

// The fine sphere: rings of kFineSegments vertices evenly spaced between the poles.
MeshData buildSphere(int ringCount) {
  ShapeBuilder b(kFineSegments);
  const int segments = b.segments();
  auto outwards = [](Vec3 p) { return p; };
  const uint16_t top = b.vertex({0, 0.5f, 0}, {0, 1, 0});
  std::vector<uint16_t> rings;  // the rings between the poles, top down
  for (int ring = 1; ring < ringCount; ++ring) {
    const float polar = kPi * static_cast<float>(ring) / static_cast<float>(ringCount);
    rings.push_back(b.ringVertices(0.5f * std::cos(polar), 0.5f * std::sin(polar), outwards));
  }
  const uint16_t bottom = b.vertex({0, -0.5f, 0}, {0, -1, 0});
  for (int band = 0; band < ringCount; ++band) {
    for (int i = 0; i < segments; ++i) {
      const float bandPolar = kPi * (static_cast<float>(band) + 0.5f) / static_cast<float>(ringCount);
      const float azimuth = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
      const Vec3 outward(std::sin(bandPolar) * std::cos(azimuth), std::cos(bandPolar), std::sin(bandPolar) * std::sin(azimuth));
      if (band == 0) {
        b.triangle(top, b.around(rings.front(), i), b.around(rings.front(), i + 1), outward);
      } else if (band == ringCount - 1) {
        b.triangle(b.around(rings.back(), i), b.around(rings.back(), i + 1), bottom, outward);
      } else {
        const uint16_t upper = rings[static_cast<size_t>(band - 1)], lower = rings[static_cast<size_t>(band)];
        b.triangle(b.around(upper, i), b.around(upper, i + 1), b.around(lower, i + 1), outward);
        b.triangle(b.around(upper, i), b.around(lower, i + 1), b.around(lower, i), outward);
      }
    }
  }
  return b.take();
}

// The half of a sphere a viewer can see: the top pole and rings down to the
// equator, `polar` (radians) ending at a right angle. Drawn with its pole
// turned to the viewer (the mesh shaders' facing turn), its outline is the
// equator's polygon, within 1 - cos(pi / segments) of the radius of the
// whole sphere's, and every triangle faces the viewer: a whole cut sends
// the hidden half to be culled.
MeshData buildFacingHalfSphere(int segments, const std::vector<float>& polar) {
  ShapeBuilder b(segments);
  auto outwards = [](Vec3 p) { return p; };
  const uint16_t top = b.vertex({0, 0.5f, 0}, {0, 1, 0});
  std::vector<uint16_t> rings;
  for (float angle : polar) rings.push_back(b.ringVertices(0.5f * std::cos(angle), 0.5f * std::sin(angle), outwards));
  for (int i = 0; i < segments; ++i) {
    const float azimuth = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    const Vec3 around(std::cos(azimuth), 0, std::sin(azimuth));
    b.triangle(top, b.around(rings.front(), i), b.around(rings.front(), i + 1), around + Vec3(0, 2, 0));
    for (size_t band = 1; band < rings.size(); ++band) {
      const uint16_t upper = rings[band - 1], lower = rings[band];
      b.triangle(b.around(upper, i), b.around(upper, i + 1), b.around(lower, i + 1), around);
      b.triangle(b.around(upper, i), b.around(lower, i + 1), b.around(lower, i), around);
    }
  }
  return b.take();
}

MeshData buildRoofPrism() {
  ShapeBuilder b;
  const Vec3 ridgeLeft(-0.5f, 0.5f, 0), ridgeRight(0.5f, 0.5f, 0);
  for (float side : {-0.5f, 0.5f}) {
    const Vec3 eaveLeft(-0.5f, -0.5f, side), eaveRight(0.5f, -0.5f, side);
    b.flatQuad(eaveLeft, eaveRight, ridgeRight, ridgeLeft, Vec3(0, 0.5f, side * 2));  // slope of 1 over 0.5
  }
  for (float end : {-0.5f, 0.5f})
    b.flatTriangle({end, -0.5f, -0.5f}, {end, -0.5f, 0.5f}, {end, 0.5f, 0}, Vec3(end * 2, 0, 0));
  b.flatQuad({-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}, Vec3(0, -1, 0));
  return b.take();
}

MeshData buildPlane() {
  ShapeBuilder b;
  b.flatQuad({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, Vec3(0, 1, 0));
  return b.take();
}

}  // namespace

MeshData PrimitiveMeshes::build(MeshKind kind) {
  switch (kind) {
    case MeshKind::box: return buildBox();
    case MeshKind::cylinder: return buildCylinder(kFineSegments);
    case MeshKind::cone: return buildCone(kFineSegments);
    case MeshKind::sphere: return buildSphere(10);
    case MeshKind::roofPrism: return buildRoofPrism();
    case MeshKind::plane: return buildPlane();
  }
  return buildBox();
}

MeshData PrimitiveMeshes::buildShape(int shape) {
  switch (shape) {
    case kCoarseCylinder: return buildCylinder(kCoarseSegments);
    case kCoarseCone: return buildCone(kCoarseSegments);
    case kCoarseSphere: return buildFacingHalfSphere(kCoarseSegments, ringsAtDegrees({45, 90}));
    case kTinySphere: return buildFacingHalfSphere(6, ringsAtDegrees({90}));
    case kSpeckCylinder: return buildCylinder(kSpeckSegments);
    case kSpeckCone: return buildCone(kSpeckSegments);
    case kSpeckSphere: return buildFacingHalfSphere(kSpeckSegments, ringsAtDegrees({90}));
    default: return build(static_cast<MeshKind>(shape));
  }
}

int PrimitiveMeshes::coarseIndexOf(MeshKind kind) {
  switch (kind) {
    case MeshKind::cylinder: return kCoarseCylinder;
    case MeshKind::cone: return kCoarseCone;
    case MeshKind::sphere: return kCoarseSphere;
    default: return indexOf(kind);
  }
}

int PrimitiveMeshes::tinyIndexOf(MeshKind kind) { return kind == MeshKind::sphere ? kTinySphere : coarseIndexOf(kind); }

int PrimitiveMeshes::speckIndexOf(MeshKind kind) {
  switch (kind) {
    case MeshKind::cylinder: return kSpeckCylinder;
    case MeshKind::cone: return kSpeckCone;
    case MeshKind::sphere: return kSpeckSphere;
    default: return indexOf(kind);
  }
}

}  // namespace ww
