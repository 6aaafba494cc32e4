// Builds the drawable shapes in code, with normals: box 1x1x1; cylinder,
// cone (apex up) and sphere of diameter 1 and height 1; roofPrism a gable
// over a 1x1 base, ridge along x at the top; plane 1x1 on xz at y = 0
// facing +y. Each MeshKind has the shape at its own index; the round ones
// also come cut coarser, for objects too small on screen to tell the two
// (the sphere at two steps), and coarsest of all for specks. The sphere's
// cuts are its top half only, drawn turned to face the viewer.
#pragma once
#include "platform/render/MeshData.h"
#include "platform/render_model/MeshKind.h"

namespace ww {

class PrimitiveMeshes {
 public:
  // The shapes a frame's batches hold one list each of: the six MeshKinds,
  // then the coarse cylinder, cone and sphere, a sphere coarser still, and
  // the speck cuts (four-sided cylinder and cone, a sphere half of four sides).
  // The sphere cuts are facing halves of 8, 6 and 4 sides round the rim.
  static constexpr int kCoarseCylinder = 6, kCoarseCone = 7, kCoarseSphere = 8, kTinySphere = 9;
  static constexpr int kSpeckCylinder = 10, kSpeckCone = 11, kSpeckSphere = 12;
  static constexpr int kShapeCount = 13;

  static MeshData build(MeshKind kind);  // the kind's own (fine) shape
  static MeshData buildShape(int shape);
  static int indexOf(MeshKind kind) { return static_cast<int>(kind); }
  // The coarse shape of a round kind; any other kind's own.
  static int coarseIndexOf(MeshKind kind);
  // For the smallest on screen: the sphere with half its rings, else the coarse shape.
  static int tinyIndexOf(MeshKind kind);
  // For specks on screen: the round kinds' coarsest cut, any other kind's own.
  static int speckIndexOf(MeshKind kind);
  // Whether a shape is a half drawn turned to face its viewer (the small
  // spheres' cuts): the mesh shaders turn its +y pole towards the eye or the sun.
  static bool facesViewer(int shape) { return shape == kCoarseSphere || shape == kTinySphere || shape == kSpeckSphere; }
};

}  // namespace ww
