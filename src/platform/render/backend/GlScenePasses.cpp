// The scene's passes in their order, with a flush after the opaque pass at
// Medium so the driver draws it while the rest is set up.
#include "platform/render/backend/GlScenePasses.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ShadowHulls.h"
#include "platform/render/ViewVolume.h"

namespace ww::gl {
namespace {

constexpr int kShadowMapUnit = 1;

}  // namespace

GlScenePasses::GlScenePasses() {
  meshes.build();
  particles.build();
  groundShadows.build();
}

void GlScenePasses::bind(GlSceneTarget* target, int width, int height) {
  if (!target || !target->bind(width, height)) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

MeshPassView GlScenePasses::sunDepthPass(SceneFrame& frame, const SceneLight& light) {
  MeshPassView view = frame.view;
  const Vec3 eye = frame.shadowEye, focus = frame.shadowFocus;
  const float extent = std::clamp(glm::length(focus - eye) * 2.5f, 40.0f, 200.0f);
  const Vec3 up = std::abs(light.sunDirection.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Mat4 lightView = glm::lookAt(focus + light.sunDirection * 400.0f, focus, up);
  const Mat4 lightProjection = glm::ortho(-extent, extent, -extent, extent, 1.0f, 900.0f);
  const Mat4 lightViewProjection = lightProjection * lightView;
  if (!shadowMap.beginDepthPass()) return view;
  frame.drawCalls += meshes.drawDepth(frame.batches, lightViewProjection, light.sunDirection);
  const Mat4 toTexture = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
  view.mappedShadows = true;
  view.shadowMatrix = toTexture * lightViewProjection;
  view.shadowTexel = 1.0f / static_cast<float>(shadowMap.size());
  view.shadowNormalOffset = 1.5f * (2 * extent) / static_cast<float>(shadowMap.size());
  return view;
}

void GlScenePasses::draw(SceneFrame& frame, GlSceneTarget* target, const SceneLight& light, GlPassClock& clock) {
  bind(target, frame.width, frame.height);
  const Color sky = frame.background;
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(sky.r, sky.g, sky.b, 1);
  glClearDepthf(1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  clock.lap(frame.passes.clearMs);

  if (frame.stillShadowsBuilt && frame.stillShadows) {
    groundShadows.upload(*frame.stillShadows);
    clock.lap(frame.passes.shadowMs);
  }
  meshes.upload(frame.batches);
  clock.lap(frame.passes.gatherMs);

  MeshPassView view = frame.view;
  if (frame.shadows == ShadowMode::mapped) {
    view = sunDepthPass(frame, light);
    bind(target, frame.width, frame.height);
    clock.lap(frame.passes.shadowMs);
  }
  shadowMap.bindForSampling(kShadowMapUnit);
  frame.drawCalls += meshes.drawOpaque(frame.batches, view, light);
  // The stretch onto the window waits for the scene's drawing: started now,
  // the opaque pass is drawn while the CPU sets up the ground shadows and
  // the rest (a bot match 0.85-0.9x). Without ground shadows (Low) the rest
  // is set up sooner than the flush wakes the driver's threads (0.2 ms), and
  // a frame drawn straight to the window (High) has no wait to shorten.
  if (target && frame.shadows == ShadowMode::planar) glFlush();
  clock.lap(frame.passes.opaqueMs);
  if (frame.shadows == ShadowMode::planar) {
    if (frame.stillShadows) groundShadows.show(*frame.stillShadows, ViewVolume(view.viewProjection), kGroundHeight);
    frame.drawCalls += meshes.drawPlanarShadows(frame.batches, view, light, kGroundHeight, &groundShadows);
    clock.lap(frame.passes.shadowMs);
  }
  frame.drawCalls += meshes.drawBlended(frame.batches, view, light);
  clock.lap(frame.passes.blendedMs);

  frame.drawCalls += particles.draw(frame.particles, frame.particleView, light);
  clock.lap(frame.passes.particlesMs);
}

}  // namespace ww::gl
