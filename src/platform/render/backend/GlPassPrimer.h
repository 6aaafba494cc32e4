// Draws each pass's pipelines once before a scene needs them. A software GL
// (SwiftShader in a browser, llvmpipe on the desktop) compiles a program's
// code for the state it is drawn with on its first draw, not at link, and in
// the browser the menu's first frame waited 0.25 s to seconds on it. So
// while the first scene shows, a frame now and then (the renderer spaces
// them) draws one step of a made-up frame (each mesh detail in both
// windings, the shadows of the quality level, the blended meshes, both
// particle kinds, every UI mode) with the passes' own calls into one pixel
// under the scissor, before the frame's clear wipes it.
#pragma once
#include <functional>

#include "platform/render/AtlasImage.h"
#include "platform/render/QualityProfile.h"
#include "platform/render/ShadowHulls.h"
#include "platform/render/backend/GlGroundShadows.h"
#include "platform/render/backend/GlMeshPass.h"
#include "platform/render/backend/GlParticlePass.h"
#include "platform/render/backend/GlShadowMap.h"
#include "platform/render/backend/GlUiPass.h"

namespace ww::gl {

struct PrimedPasses {
  GlMeshPass& meshes;
  GlParticlePass& particles;
  GlUiPass& ui;
  GlGroundShadows& groundShadows;
  GlShadowMap& shadowMap;
  const AtlasImage& atlas;
  const ShadowGeometry& stillShadows;  // put back into the ground shadows' buffers after their step
};

// The frame a step draws in: the camera's views, with the scene target bound.
struct PrimingView {
  MeshPassView meshes;
  ParticleView particles;
  SceneLight light;
  ShadowMode shadows = ShadowMode::planar;
  float groundHeight = 0;
  int shadowMapUnit = 1;
  int windowWidth = 0, windowHeight = 0;
  std::function<void()> bindScene;  // the scene's framebuffer and viewport again
};

class GlPassPrimer {
 public:
  bool done() const { return next_ >= kSteps; }
  // Draws the next step; a no-op once every step is drawn.
  void primeNext(PrimedPasses& passes, const PrimingView& view);

 private:
  enum Step { kOpaqueFirst, kOpaqueLast = kOpaqueFirst + 2, kGroundShadows, kBlended, kParticles, kUi, kSteps };
  void primeMeshes(PrimedPasses& passes, const PrimingView& view, int step);
  void primeUi(PrimedPasses& passes, const PrimingView& view);

  int next_ = 0;
};

}  // namespace ww::gl
