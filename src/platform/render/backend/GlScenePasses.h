// Every GL object the scene's passes draw with, and the scene's draw: the
// sun's depth map (High), the opaque meshes, the ground shadows (Medium),
// the blended meshes and the particles, into a scene target or the window.
// Vertex arrays and framebuffers belong to the context that made them, so
// all of this is made, used and deleted on the thread that draws the scene.
#pragma once
#include "platform/render/backend/GlGroundShadows.h"
#include "platform/render/backend/GlMeshPass.h"
#include "platform/render/backend/GlParticlePass.h"
#include "platform/render/backend/GlPassClock.h"
#include "platform/render/backend/GlSceneTarget.h"
#include "platform/render/backend/GlShadowMap.h"
#include "platform/render/backend/SceneFrame.h"

namespace ww::gl {

class GlScenePasses {
 public:
  static constexpr float kGroundHeight = 0.02f;

  GlScenePasses();  // their programs' outcome: GlProgram::allLinked()

  // Clears `target` (null: the window) to the frame's sky and draws the
  // frame's scene into it, adding its draw calls and, with the clock on,
  // its passes' times to the frame. Uploads the frame's batches first, and
  // the cached ground shadows when they were built again.
  void draw(SceneFrame& frame, GlSceneTarget* target, const SceneLight& light, GlPassClock& clock);

  GlMeshPass meshes;
  GlParticlePass particles;
  GlGroundShadows groundShadows;
  GlShadowMap shadowMap;
  // Where scenes are drawn: the first, and when the window shows one scene
  // while the next is drawn, the second.
  GlSceneTarget targets[2];

 private:
  void bind(GlSceneTarget* target, int width, int height);
  MeshPassView sunDepthPass(SceneFrame& frame, const SceneLight& light);
};

}  // namespace ww::gl
