// What the last frame drew: draw calls, meshes drawn, faded, hidden and
// culled, particles, UI triangles and the 3D scene's pixel size. Read by
// the benchmark and the display tests.
#pragma once
#include <cstddef>

namespace ww {

struct FrameStats {
  size_t drawCalls = 0;
  size_t meshInstances = 0;   // opaque and blended
  size_t fadedMeshes = 0;
  size_t hiddenMeshes = 0;
  size_t culledMeshes = 0;    // outside the camera's view
  size_t particles = 0;
  size_t uiTriangles = 0;
  int sceneWidth = 0, sceneHeight = 0;  // the 3D scene's pixels (after the quality scale)
};

}  // namespace ww
