// The mesh passes over one frame's batches: depth from the sun (High),
// the lit opaque pass, flattened ground shadows (Medium) and the blended
// pass. Instanced, a pass costs one draw call per mesh kind, detail and run,
// not per object; with instancing off it draws object by object for
// comparison. Opaque meshes go in an order that lets the depth test turn
// hidden pixels away before they are shaded: windowed buildings, other
// solids, striped roads, then the flat ground pieces under them.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshBatches.h"
#include "platform/render/backend/GlMeshLibrary.h"
#include "platform/render/backend/GlGroundShadows.h"
#include "platform/render/backend/GlProgram.h"

namespace ww::gl {

struct SceneLight {
  Vec3 sunDirection{0, 1, 0};  // towards the sun, unit length
  Vec3 sunColor{1.0f};
  Vec3 skyAmbient{0.5f};
  Vec3 groundAmbient{0.3f};
};

// Sets the light's four uniforms on a lit program in use.
void setLightUniforms(GlProgram& program, const SceneLight& light);

struct MeshPassView {
  Mat4 viewProjection{1.0f};
  Vec3 eye{0.0f};
  Vec3 forward{0, 0, 1};  // the camera's view direction (fog grows along it)
  Vec3 fogColor{0.0f};
  Vec2 fogRange{100, 400};
  bool mappedShadows = false;
  Mat4 shadowMatrix{1.0f};  // world to shadow-map texture space
  float shadowTexel = 0;          // in shadow-map texture units
  float shadowNormalOffset = 0;   // world units the lookup moves off the surface
};

class GlMeshPass {
 public:
  void build();  // its programs' outcome: GlProgram::allLinked()
  void setInstancing(bool instanced) { instancing_ = instanced; }

  void upload(const MeshBatches& batches);  // once a frame, before the passes
  size_t drawDepth(const MeshBatches& batches, const Mat4& lightViewProjection, Vec3 towardsSun);
  size_t drawOpaque(const MeshBatches& batches, const MeshPassView& view, const SceneLight& light);
  // With `cache` (and batches gathered with still casters tracked), the
  // cached still shadows are drawn and only the casters they lack flattened.
  size_t drawPlanarShadows(const MeshBatches& batches, const MeshPassView& view, const SceneLight& light,
                           float groundHeight, GlGroundShadows* cache = nullptr);
  size_t drawBlended(const MeshBatches& batches, const MeshPassView& view, const SceneLight& light);

 private:
  static constexpr int kDetailVariants = 4;  // plain, windows, stripes, any (read per instance)
  static constexpr int kAnyDetail = 3;
  size_t drawRange(const MeshBatches& batches, int kind, bool blended, size_t begin, size_t end) const;
  size_t drawList(int kind, size_t first, const std::vector<MeshInstance>& list) const;
  size_t drawUncachedShadows(const MeshBatches& batches, GlGroundShadows& cache, const MeshPassView& view,
                             Vec3 towardsSun, float groundHeight);
  size_t drawDetailRuns(const MeshBatches& batches, int kind, int detail);
  GlProgram& useLit(int detail, const MeshPassView& view, const SceneLight& light);
  // Puts a mesh program in use with the viewer its facing halves turn to: a
  // point (w 1) or a direction towards it (w 0).
  void use(GlProgram& program, Vec4 facingFrom);
  void setFacing(int kind) const;

  GlMeshLibrary meshes_;
  GlProgram lit_[kDetailVariants][2];  // [detail][sun depth map sampled]
  GlProgram planar_, depth_;
  std::vector<MeshInstance> upload_;
  size_t opaqueFirst_[PrimitiveMeshes::kShapeCount] = {};
  size_t blendedFirst_[PrimitiveMeshes::kShapeCount] = {};
  size_t uncachedFirst_[PrimitiveMeshes::kShapeCount] = {};
  bool instancing_ = true;
  GlProgram* drawing_ = nullptr;  // the mesh program in use
};

}  // namespace ww::gl
