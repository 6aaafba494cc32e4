// Builds the drawable shape of each MeshKind in code, with normals: box
// 1x1x1; cylinder, cone (apex up) and sphere of diameter 1 and height 1;
// roofPrism a gable over a 1x1 base, ridge along x at the top; plane 1x1
// on xz at y = 0 facing +y.
#pragma once
#include "platform/render/MeshData.h"
#include "platform/render_model/MeshKind.h"

namespace ww {

class PrimitiveMeshes {
 public:
  static constexpr int kMeshKindCount = 6;
  static MeshData build(MeshKind kind);
  static int indexOf(MeshKind kind) { return static_cast<int>(kind); }
};

}  // namespace ww
