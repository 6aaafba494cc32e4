// Mesh pass state and draws: depth, blending, culling and stencil set per
// pass, then one draw per kind and run.
#include "platform/render/backend/GlMeshPass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/backend/GlShaders.h"

namespace ww::gl {
namespace {

constexpr int kShadowMapUnit = 1;
// The view mirrors x (see Renderer.cpp), so triangles that wind
// counter-clockwise seen from outside show clockwise on screen.
constexpr GLenum kFrontWinding = GL_CW;
constexpr GLenum kMirroredFrontWinding = GL_CCW;
constexpr Vec4 kPlanarShadowColor{0.02f, 0.03f, 0.08f, 0.32f};

}  // namespace

bool GlMeshPass::build(std::string& error) {
  return lit_.build(shaders::kMeshVertex, shaders::kMeshFragment, error) &&
         planar_.build(shaders::kPlanarVertex, shaders::kPlanarFragment, error) &&
         depth_.build(shaders::kDepthVertex, shaders::kDepthFragment, error);
}

void GlMeshPass::upload(const MeshBatches& batches) {
  if (!instancing_) return;  // object-by-object draws read the batches directly
  upload_.clear();
  for (int kind = 0; kind < PrimitiveMeshes::kMeshKindCount; ++kind) {
    opaqueFirst_[kind] = upload_.size();
    upload_.insert(upload_.end(), batches.opaque[kind].instances.begin(), batches.opaque[kind].instances.end());
  }
  for (int kind = 0; kind < PrimitiveMeshes::kMeshKindCount; ++kind) {
    blendedFirst_[kind] = upload_.size();
    upload_.insert(upload_.end(), batches.blended[kind].begin(), batches.blended[kind].end());
  }
  meshes_.upload(upload_);
}

size_t GlMeshPass::drawRange(const MeshBatches& batches, int kind, bool blended, size_t begin, size_t end) const {
  if (end <= begin) return 0;
  if (instancing_) return meshes_.drawInstanced(kind, (blended ? blendedFirst_[kind] : opaqueFirst_[kind]) + begin, end - begin);
  const MeshInstance* first = blended ? batches.blended[kind].data() : batches.opaque[kind].instances.data();
  return meshes_.drawOneByOne(kind, first + begin, end - begin);
}

size_t GlMeshPass::drawDepth(const MeshBatches& batches, const Mat4& lightViewProjection) {
  depth_.use();
  glUniformMatrix4fv(depth_.uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.1f, 2.0f);
  size_t calls = 0;
  for (int kind = 0; kind < PrimitiveMeshes::kMeshKindCount; ++kind)
    calls += drawRange(batches, kind, false, 0, batches.opaque[kind].casterCount);
  glDisable(GL_POLYGON_OFFSET_FILL);
  return calls;
}

void GlMeshPass::useLit(const MeshPassView& view, const SceneLight& light) {
  lit_.use();
  glUniformMatrix4fv(lit_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniformMatrix4fv(lit_.uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(view.shadowMatrix));
  glUniform3fv(lit_.uniform("uEye"), 1, glm::value_ptr(view.eye));
  glUniform3fv(lit_.uniform("uSunDirection"), 1, glm::value_ptr(light.sunDirection));
  glUniform3fv(lit_.uniform("uSunColor"), 1, glm::value_ptr(light.sunColor));
  glUniform3fv(lit_.uniform("uSkyAmbient"), 1, glm::value_ptr(light.skyAmbient));
  glUniform3fv(lit_.uniform("uGroundAmbient"), 1, glm::value_ptr(light.groundAmbient));
  glUniform3fv(lit_.uniform("uFogColor"), 1, glm::value_ptr(view.fogColor));
  glUniform2fv(lit_.uniform("uFogRange"), 1, glm::value_ptr(view.fogRange));
  glUniform1i(lit_.uniform("uShadowMode"), view.mappedShadows ? 2 : 0);
  glUniform1i(lit_.uniform("uShadowMap"), kShadowMapUnit);
  glUniform1f(lit_.uniform("uShadowTexel"), view.shadowTexel);
  glUniform1f(lit_.uniform("uShadowNormalOffset"), view.mappedShadows ? view.shadowNormalOffset : 0.0f);
}

size_t GlMeshPass::drawOpaque(const MeshBatches& batches, const MeshPassView& view, const SceneLight& light) {
  useLit(view, light);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(kFrontWinding);
  size_t calls = 0;
  for (int kind = 0; kind < PrimitiveMeshes::kMeshKindCount; ++kind) {
    const OpaqueBatch& batch = batches.opaque[kind];
    const bool anyMirrored = batch.mirroredEnd > batch.mirroredBegin;
    if (!anyMirrored) {
      calls += drawRange(batches, kind, false, 0, batch.instances.size());
      continue;
    }
    calls += drawRange(batches, kind, false, 0, batch.mirroredBegin);
    calls += drawRange(batches, kind, false, batch.mirroredEnd, batch.instances.size());
    glFrontFace(kMirroredFrontWinding);
    calls += drawRange(batches, kind, false, batch.mirroredBegin, batch.mirroredEnd);
    glFrontFace(kFrontWinding);
  }
  return calls;
}

size_t GlMeshPass::drawPlanarShadows(const MeshBatches& batches, const MeshPassView& view, const SceneLight& light,
                                     float groundHeight) {
  planar_.use();
  glUniformMatrix4fv(planar_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(planar_.uniform("uSunDirection"), 1, glm::value_ptr(light.sunDirection));
  glUniform1f(planar_.uniform("uGroundHeight"), groundHeight);
  glUniform4fv(planar_.uniform("uShadowColor"), 1, glm::value_ptr(kPlanarShadowColor));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // One layer of shadow per pixel, however many casters overlap there.
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -2.0f);
  size_t calls = 0;
  for (int kind = 0; kind < PrimitiveMeshes::kMeshKindCount; ++kind)
    calls += drawRange(batches, kind, false, 0, batches.opaque[kind].casterCount);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return calls;
}

size_t GlMeshPass::drawBlended(const MeshBatches& batches, const MeshPassView& view, const SceneLight& light) {
  if (batches.blendedCount() == 0) return 0;
  useLit(view, light);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_CULL_FACE);
  glFrontFace(kFrontWinding);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  size_t calls = 0;
  for (int kind = 0; kind < PrimitiveMeshes::kMeshKindCount; ++kind)
    calls += drawRange(batches, kind, true, 0, batches.blended[kind].size());
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return calls;
}

}  // namespace ww::gl
