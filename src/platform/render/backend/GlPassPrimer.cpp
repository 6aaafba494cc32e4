// The made-up frame's steps: one instance of every mesh kind per detail and
// run (casters, mirrored casters, mirrored others, others), the ground
// shadows both ways the pass draws them, the blended meshes, a chunk and a
// soft particle, and a rect in each UI mode, all in front of the camera and
// drawn into the scene target's corner pixel only.
#include "platform/render/backend/GlPassPrimer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBatches.h"
#include "platform/render/ParticleFrame.h"
#include "platform/render/UiBatch.h"
#include "platform/render/ViewVolume.h"

namespace ww::gl {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kNoDetailColor{0, 0, 0, 0};
constexpr float kAhead = 6.0f, kSize = 8.0f;  // the made-up shapes: m in front of the eye, and across
constexpr MeshDetail kStepDetails[] = {MeshDetail::windows, MeshDetail::none, MeshDetail::stripes};

Vec3 pointAhead(const MeshPassView& view) { return view.eye + view.forward * kAhead; }

Mat4 placementAhead(const MeshPassView& view) {
  return glm::scale(glm::translate(Mat4(1.0f), pointAhead(view)), Vec3(kSize));
}

// Every kind's four opaque runs, each holding one instance of `detail`.
MeshBatches opaqueRuns(const Mat4& placement, MeshDetail detail) {
  MeshBatches batches;
  for (OpaqueBatch& batch : batches.opaque) {
    for (int run = 0; run < 4; ++run) {
      if (run == 1) batch.mirroredBegin = batch.instances.size();
      if (run == 2) batch.casterCount = batch.instances.size();
      if (run == 3) batch.mirroredEnd = batch.instances.size();
      batch.instances.push_back(MeshInstance::make(placement, kGrey, kNoDetailColor, detail));
    }
  }
  return batches;
}

// One triangle of ground shadow under the made-up shapes, in one tile.
ShadowGeometry groundTriangle(Vec3 centre) {
  ShadowGeometry geometry;
  const Vec2 middle(centre.x, centre.z);
  geometry.points = {middle + Vec2(-kSize, -kSize), middle + Vec2(kSize, -kSize), middle + Vec2(0, kSize)};
  geometry.indices = {0, 1, 2};
  geometry.tiles.push_back({0, 3, middle - Vec2(kSize), middle + Vec2(kSize)});
  return geometry;
}

}  // namespace

void GlPassPrimer::primeNext(PrimedPasses& passes, const PrimingView& view) {
  if (done()) return;
  const int step = next_++;
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  if (step == kUi) primeUi(passes, view);
  else primeMeshes(passes, view, step);
  glDisable(GL_SCISSOR_TEST);
}

void GlPassPrimer::primeMeshes(PrimedPasses& passes, const PrimingView& view, int step) {
  const Mat4 placement = placementAhead(view.meshes);
  if (step <= kOpaqueLast) {
    const MeshBatches batches = opaqueRuns(placement, kStepDetails[step - kOpaqueFirst]);
    passes.meshes.upload(batches);
    MeshPassView meshView = view.meshes;
    if (view.shadows == ShadowMode::mapped && passes.shadowMap.beginDepthPass()) {
      passes.meshes.drawDepth(batches, view.meshes.viewProjection, view.light.sunDirection);
      view.bindScene();
      meshView.mappedShadows = true;
    }
    passes.shadowMap.bindForSampling(view.shadowMapUnit);
    passes.meshes.drawOpaque(batches, meshView, view.light);
  } else if (step == kGroundShadows && view.shadows == ShadowMode::planar) {
    MeshBatches batches = opaqueRuns(placement, MeshDetail::none);
    for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind)
      batches.uncachedCasters[kind].push_back(MeshInstance::placedAt(placement));
    passes.meshes.upload(batches);
    passes.meshes.drawPlanarShadows(batches, view.meshes, view.light, view.groundHeight);  // every caster flattened
    const ShadowGeometry triangle = groundTriangle(pointAhead(view.meshes));
    passes.groundShadows.upload(triangle);
    passes.groundShadows.show(triangle, ViewVolume(view.meshes.viewProjection), view.groundHeight);
    batches.casterCacheUsed = true;
    passes.meshes.drawPlanarShadows(batches, view.meshes, view.light, view.groundHeight, &passes.groundShadows);
    passes.groundShadows.upload(passes.stillShadows);
  } else if (step == kBlended) {
    MeshBatches batches;
    for (auto& list : batches.blended)
      list.push_back(MeshInstance::make(placement, kGrey, kNoDetailColor, MeshDetail::windows, 0.5f));
    passes.meshes.upload(batches);
    passes.meshes.drawBlended(batches, view.meshes, view.light);
  } else if (step == kParticles) {
    ParticleFrame particles;
    const Vec3 centre = pointAhead(view.meshes);
    particles.soft.push_back({centre, kSize, {255, 255, 255, 128}});
    particles.chunks.push_back({centre, Vec3(kSize), {255, 255, 255, 255}, Vec4(0, 1, 0, 0.5f)});
    passes.particles.draw(particles, view.particles, view.light);
  }
}

// On the window, where the UI draws; its corner pixel is the scene's
// stretch's or the clear's to cover again.
void GlPassPrimer::primeUi(PrimedPasses& passes, const PrimingView& view) {
  UiBatch batch;
  for (float mode : {UiPaint::kFlat, UiPaint::kSampled, UiPaint::kSampledWithHalo, UiPaint::kSolid}) {
    UiPaint paint;
    paint.rect = Rect{0, 0, static_cast<float>(view.windowWidth), static_cast<float>(view.windowHeight)};
    paint.color = kGrey;
    paint.mode = mode;
    batch.addRect(paint);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  passes.ui.draw(batch, passes.atlas, view.windowWidth, view.windowHeight);
  view.bindScene();
}

}  // namespace ww::gl
