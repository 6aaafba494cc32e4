// What the last frame drew: draw calls, meshes drawn, faded, hidden and
// culled, particles, UI triangles and the 3D scene's pixel size, and, when
// the renderer times its passes, the milliseconds each took. Read by the
// benchmark and the display tests.
#pragma once
#include <cstddef>

namespace ww {

// Each pass waited for to its end (the benchmark's view of where a frame
// goes); all zero unless pass timing is on.
struct PassTimes {
  double clearMs = 0;
  double gatherMs = 0;     // the CPU's grouping of meshes and particles
  double shadowMs = 0;     // the sun's depth map or the flattened ground shadows
  double opaqueMs = 0;
  double blendedMs = 0;    // faded and translucent meshes
  double particlesMs = 0;
  double stretchMs = 0;    // the smaller scene drawn onto the window
  double uiMs = 0;
};

struct FrameStats {
  size_t drawCalls = 0;
  size_t meshInstances = 0;   // opaque and blended
  size_t fadedMeshes = 0;
  size_t hiddenMeshes = 0;
  size_t culledMeshes = 0;    // outside the camera's view
  size_t particles = 0;
  size_t uiTriangles = 0;
  int sceneWidth = 0, sceneHeight = 0;  // the 3D scene's pixels (after the quality scale)
  bool shadowCacheDrawn = false;  // the still casters' ground shadows were built again this frame
  double shadowCacheCpuMs = 0;    // what building their outlines took the CPU (the upload left out)
  double gatherCpuMs = 0;     // the CPU's grouping of meshes and particles, timed every frame (no GPU wait)
  double sceneThreadCpuMs = 0;  // the scene's own thread, for the scene shown (zero without one)
  PassTimes passes;
};

}  // namespace ww
