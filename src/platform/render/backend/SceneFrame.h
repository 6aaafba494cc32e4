// One frame's scene as the gather leaves it for the passes: everything they
// read, so a thread drawing one reads nothing the next frame's gather
// writes (two take turns). What the drawing reports back goes in it too.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/FrameStats.h"
#include "platform/render/MeshBatches.h"
#include "platform/render/ParticleFrame.h"
#include "platform/render/QualityProfile.h"
#include "platform/render/backend/GlMeshPass.h"
#include "platform/render/backend/GlParticlePass.h"

namespace ww {

struct ShadowGeometry;

namespace gl {

struct SceneFrame {
  uint64_t camera = 0;  // whose view (Camera::made())
  int width = 0, height = 0;
  Color background{0, 0, 0, 1};
  ShadowMode shadows = ShadowMode::planar;
  MeshPassView view;
  ParticleView particleView;
  Vec3 shadowEye{0.0f}, shadowFocus{0.0f};  // where the sun's depth map centres (High)
  MeshBatches batches;
  ParticleFrame particles;
  const ShadowGeometry* stillShadows = nullptr;  // the ground-shadow cache's outlines (Medium)
  bool stillShadowsBuilt = false;                // built again since the last scene drawn: upload them

  // Reported by the drawing.
  size_t drawCalls = 0;
  PassTimes passes;
  double threadCpuMs = 0;  // the drawing thread's own CPU time for it
};

}  // namespace gl
}  // namespace ww
