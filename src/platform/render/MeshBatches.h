// One frame's meshes grouped for drawing, per shape: the opaque run
// [casters][casters only for their shadow][mirrored casters][mirrored
// non-casters][non-casters], so the shadow passes draw a prefix, the opaque
// pass all but the casters out of sight, and mirrored placements (their
// winding turned round) a middle range, each run grouped by detail and near
// to far; and the blended instances (faded or translucent), far to near.
#pragma once
#include <array>
#include <vector>

#include "platform/render/MeshInstance.h"
#include "platform/render/PrimitiveMeshes.h"

namespace ww {

struct OpaqueBatch {
  std::vector<MeshInstance> instances;
  size_t casterCount = 0;     // instances[0, casterCount) cast shadows
  size_t shadowOnlyCount = 0; // instances[mirroredBegin - shadowOnlyCount, mirroredBegin) are out of sight: only their shadows show
  size_t mirroredBegin = 0;   // instances[mirroredBegin, mirroredEnd) are mirrored
  size_t mirroredEnd = 0;
};

struct MeshBatches {
  std::array<OpaqueBatch, PrimitiveMeshes::kShapeCount> opaque;
  std::array<std::vector<MeshInstance>, PrimitiveMeshes::kShapeCount> blended;
  // With still casters tracked: the opaque casters in view whose shadow the
  // ground-shadow cache does not hold (the rest of the frame's casters are in it).
  std::array<std::vector<MeshInstance>, PrimitiveMeshes::kShapeCount> uncachedCasters;
  bool casterCacheUsed = false;
  size_t visible = 0;  // drawn this frame, opaque and blended
  size_t hidden = 0;   // renderers handed in but not visible (the kept list of shown ones holds none)
  size_t culled = 0;   // out of the camera's sight, and not casting a shadow into it
  size_t faded = 0;    // drawn see-through because they stand in front of the player

  void clear();
  size_t blendedCount() const;
};

}  // namespace ww
