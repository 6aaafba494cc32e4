// Mesh pass state and draws: depth, blending, culling and stencil set per
// pass, then one draw per kind, detail and run.
#include "platform/render/backend/GlMeshPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>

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

int detailOf(const MeshInstance& instance) { return static_cast<int>(instance.detail + 0.5f); }

}  // namespace

void GlMeshPass::build() {
  for (int detail = 0; detail < kDetailVariants; ++detail)
    for (int mapped = 0; mapped < 2; ++mapped) {
      const std::string defines = "#version 300 es\n#define DETAIL " + std::to_string(detail) + "\n#define MAPPED " +
                                  std::to_string(mapped) + "\n";
      const std::string vertex = defines + shaders::kMeshVertex, fragment = defines + shaders::kMeshFragment;
      lit_[detail][mapped].build(vertex.c_str(), fragment.c_str());
    }
  planar_.build(shaders::kPlanarVertex, shaders::kPlanarFragment);
  depth_.build(shaders::kDepthVertex, shaders::kDepthFragment);
}

void GlMeshPass::upload(const MeshBatches& batches) {
  if (!instancing_) return;  // object-by-object draws read the batches directly
  upload_.clear();
  for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind) {
    opaqueFirst_[kind] = upload_.size();
    upload_.insert(upload_.end(), batches.opaque[kind].instances.begin(), batches.opaque[kind].instances.end());
  }
  for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind) {
    blendedFirst_[kind] = upload_.size();
    upload_.insert(upload_.end(), batches.blended[kind].begin(), batches.blended[kind].end());
  }
  for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind) {
    uncachedFirst_[kind] = upload_.size();
    upload_.insert(upload_.end(), batches.uncachedCasters[kind].begin(), batches.uncachedCasters[kind].end());
  }
  meshes_.upload(upload_);
}

// The program in use turns the kind's mesh to face its viewer, or not.
void GlMeshPass::setFacing(int kind) const {
  if (drawing_) glUniform1f(drawing_->uniform("uFacing"), PrimitiveMeshes::facesViewer(kind) ? 1.0f : 0.0f);
}

void GlMeshPass::use(GlProgram& program, Vec4 facingFrom) {
  program.use();
  glUniform4fv(program.uniform("uFacingFrom"), 1, glm::value_ptr(facingFrom));
  drawing_ = &program;
}

size_t GlMeshPass::drawRange(const MeshBatches& batches, int kind, bool blended, size_t begin, size_t end) const {
  if (end <= begin) return 0;
  setFacing(kind);
  if (instancing_) return meshes_.drawInstanced(kind, (blended ? blendedFirst_[kind] : opaqueFirst_[kind]) + begin, end - begin);
  const MeshInstance* first = blended ? batches.blended[kind].data() : batches.opaque[kind].instances.data();
  return meshes_.drawOneByOne(kind, first + begin, end - begin);
}

// A list of one kind, uploaded from `first` when instanced.
size_t GlMeshPass::drawList(int kind, size_t first, const std::vector<MeshInstance>& list) const {
  if (list.empty()) return 0;
  setFacing(kind);
  return instancing_ ? meshes_.drawInstanced(kind, first, list.size()) : meshes_.drawOneByOne(kind, list.data(), list.size());
}

size_t GlMeshPass::drawDepth(const MeshBatches& batches, const Mat4& lightViewProjection, Vec3 towardsSun) {
  use(depth_, Vec4(towardsSun, 0));
  glUniformMatrix4fv(depth_.uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.1f, 2.0f);
  size_t calls = 0;
  for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind)
    calls += drawRange(batches, kind, false, 0, batches.opaque[kind].casterCount);
  glDisable(GL_POLYGON_OFFSET_FILL);
  return calls;
}

void setLightUniforms(GlProgram& program, const SceneLight& light) {
  glUniform3fv(program.uniform("uSunDirection"), 1, glm::value_ptr(light.sunDirection));
  glUniform3fv(program.uniform("uSunColor"), 1, glm::value_ptr(light.sunColor));
  glUniform3fv(program.uniform("uSkyAmbient"), 1, glm::value_ptr(light.skyAmbient));
  glUniform3fv(program.uniform("uGroundAmbient"), 1, glm::value_ptr(light.groundAmbient));
}

GlProgram& GlMeshPass::useLit(int detail, const MeshPassView& view, const SceneLight& light) {
  GlProgram& lit = lit_[detail][view.mappedShadows ? 1 : 0];
  use(lit, Vec4(view.eye, 1));
  glUniformMatrix4fv(lit.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniformMatrix4fv(lit.uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(view.shadowMatrix));
  glUniform3fv(lit.uniform("uEye"), 1, glm::value_ptr(view.eye));
  glUniform3fv(lit.uniform("uViewForward"), 1, glm::value_ptr(view.forward));
  setLightUniforms(lit, light);
  glUniform3fv(lit.uniform("uFogColor"), 1, glm::value_ptr(view.fogColor));
  glUniform2fv(lit.uniform("uFogRange"), 1, glm::value_ptr(view.fogRange));
  glUniform1i(lit.uniform("uShadowMap"), kShadowMapUnit);
  glUniform1f(lit.uniform("uShadowNormalOffset"), view.mappedShadows ? view.shadowNormalOffset : 0.0f);
  return lit;
}

// Each of the kind's four opaque runs holds its instances grouped by detail:
// the stretch with this detail, drawn with the run's winding.
size_t GlMeshPass::drawDetailRuns(const MeshBatches& batches, int kind, int detail) {
  const OpaqueBatch& batch = batches.opaque[kind];
  const size_t bounds[5] = {0, batch.mirroredBegin, batch.casterCount, batch.mirroredEnd, batch.instances.size()};
  size_t calls = 0;
  for (int run = 0; run < 4; ++run) {
    const auto first = batch.instances.begin() + static_cast<std::ptrdiff_t>(bounds[run]);
    const auto last = batch.instances.begin() + static_cast<std::ptrdiff_t>(bounds[run + 1] - (run == 0 ? batch.shadowOnlyCount : 0));
    const auto from = std::partition_point(first, last, [detail](const MeshInstance& m) { return detailOf(m) < detail; });
    const auto to = std::partition_point(from, last, [detail](const MeshInstance& m) { return detailOf(m) <= detail; });
    if (from == to) continue;
    const bool mirrored = run == 1 || run == 2;
    if (mirrored) glFrontFace(kMirroredFrontWinding);
    calls += drawRange(batches, kind, false, static_cast<size_t>(from - batch.instances.begin()),
                       static_cast<size_t>(to - batch.instances.begin()));
    if (mirrored) glFrontFace(kFrontWinding);
  }
  return calls;
}

size_t GlMeshPass::drawOpaque(const MeshBatches& batches, const MeshPassView& view, const SceneLight& light) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(kFrontWinding);
  const int plane = PrimitiveMeshes::indexOf(MeshKind::plane);
  const auto detail = [](MeshDetail d) { return static_cast<int>(d); };
  struct Step {
    int detail;
    bool planes;  // the flat ground pieces, or every other kind
  };
  const Step order[] = {{detail(MeshDetail::windows), false}, {detail(MeshDetail::windows), true},
                        {detail(MeshDetail::none), false},    {detail(MeshDetail::stripes), false},
                        {detail(MeshDetail::stripes), true},  {detail(MeshDetail::none), true}};
  size_t calls = 0;
  int programDetail = -1;
  for (const Step& step : order)
    for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind) {
      if ((kind == plane) != step.planes) continue;
      if (programDetail != step.detail) {
        useLit(step.detail, view, light);
        programDetail = step.detail;
      }
      calls += drawDetailRuns(batches, kind, step.detail);
    }
  return calls;
}

// The cached still shadows, then the casters the cache lacks, under the one
// stencilled layer. The cached outlines all wind one way seen from above
// (counter-clockwise on screen, the mirrored placements' front), so they are
// drawn culled: llvmpipe sets up a triangle about twice as fast when it may
// cull. The uncached list does not keep the mirrored placements apart, so it
// is drawn unculled (the stencil keeps the layer single).
size_t GlMeshPass::drawUncachedShadows(const MeshBatches& batches, GlGroundShadows& cache, const MeshPassView& view,
                                       Vec3 towardsSun, float groundHeight) {
  glFrontFace(kMirroredFrontWinding);
  size_t calls = cache.draw(view.viewProjection, kPlanarShadowColor, groundHeight);
  glFrontFace(kFrontWinding);
  glDisable(GL_CULL_FACE);
  use(planar_, Vec4(towardsSun, 0));  // back from the cache's own program
  for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind)
    calls += drawList(kind, uncachedFirst_[kind], batches.uncachedCasters[kind]);
  glEnable(GL_CULL_FACE);
  return calls;
}

size_t GlMeshPass::drawPlanarShadows(const MeshBatches& batches, const MeshPassView& view, const SceneLight& light,
                                     float groundHeight, GlGroundShadows* cache) {
  use(planar_, Vec4(light.sunDirection, 0));
  glUniformMatrix4fv(planar_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(planar_.uniform("uSunDirection"), 1, glm::value_ptr(light.sunDirection));
  glUniform1f(planar_.uniform("uGroundHeight"), groundHeight);
  glUniform4fv(planar_.uniform("uShadowColor"), 1, glm::value_ptr(kPlanarShadowColor));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // Flattened along the sun, the faces turned to it keep their winding seen
  // from above and cover the whole shadow; the others are culled, which
  // halves what the pass rasterises.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // One layer of shadow per pixel, however many casters overlap there.
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -2.0f);
  size_t calls = 0;
  const bool cached = cache && batches.casterCacheUsed;
  if (cached) calls = drawUncachedShadows(batches, *cache, view, light.sunDirection, groundHeight);
  for (int kind = 0; !cached && kind < PrimitiveMeshes::kShapeCount; ++kind) {
    const OpaqueBatch& batch = batches.opaque[kind];
    glFrontFace(kFrontWinding);
    calls += drawRange(batches, kind, false, 0, batch.mirroredBegin);
    glFrontFace(kMirroredFrontWinding);
    calls += drawRange(batches, kind, false, batch.mirroredBegin, batch.casterCount);
  }
  glFrontFace(kFrontWinding);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return calls;
}

size_t GlMeshPass::drawBlended(const MeshBatches& batches, const MeshPassView& view, const SceneLight& light) {
  if (batches.blendedCount() == 0) return 0;
  useLit(kAnyDetail, view, light);  // far to near across details: one program reads each instance's
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_CULL_FACE);
  glFrontFace(kFrontWinding);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  size_t calls = 0;
  for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind)
    calls += drawRange(batches, kind, true, 0, batches.blended[kind].size());
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return calls;
}

}  // namespace ww::gl
