// How an object looks: one primitive mesh in a colour, with an optional
// second colour and a detail name the drawer knows (windows, stripes), placed
// by a local offset, rotation and scale so one object can look like a car
// body without child objects. Visible while the component is enabled and its
// object active: game code hides a renderer by disabling it. A fadeable
// renderer may be faded by the drawer when it stands between the camera and
// the camera's follow target. Shown renderers keep themselves on their
// engine's list for the drawer.
// Depends on: core (components).
#pragma once
#include <string>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LiveList.h"
#include "platform/render_model/MeshKind.h"

namespace ww {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  ~MeshRenderer() override;

  // The renderers shown in that engine now (enabled, on active objects), in
  // the order they came on; valid until a renderer comes on or goes off.
  static const std::vector<MeshRenderer*>& shownIn(const Engine& engine);

  MeshKind mesh() const { return mesh_; }
  void setMesh(MeshKind mesh) { mesh_ = mesh; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  // Alpha 0 (the default) means the mesh is one colour.
  Color secondaryColor() const { return secondaryColor_; }
  void setSecondaryColor(Color color) { secondaryColor_ = color; }
  bool hasSecondaryColor() const { return secondaryColor_.a > 0; }
  const std::string& detail() const { return detail_; }  // empty: none
  void setDetail(std::string detail) { detail_ = std::move(detail); }

  bool castsShadows() const { return castsShadows_; }
  void setCastsShadows(bool casts) { castsShadows_ = casts; }
  bool fadeable() const { return fadeable_; }
  void setFadeable(bool fadeable) { fadeable_ = fadeable; }

  Vec3 meshOffset() const { return meshOffset_; }
  void setMeshOffset(Vec3 offset) { meshOffset_ = offset; }
  Vec3 meshRotation() const { return meshRotation_; }  // Euler degrees, as Transform takes them
  void setMeshRotation(Vec3 degrees) { meshRotation_ = degrees; }
  Vec3 meshScale() const { return meshScale_; }
  void setMeshScale(Vec3 scale) { meshScale_ = scale; }

  bool visible() const { return isActiveAndEnabled(); }
  Mat4 meshToObject() const;  // the mesh's own offset, rotation and scale
  Mat4 meshToWorld() const;   // the object's world matrix with the mesh's placement

  // The frame batcher's last placement of this mesh in the world, with what
  // it was worked out from: the transform clock's reading then and the
  // mesh's own offset, turn and scale (fields the scene may set directly).
  struct PlacementMemo {
    Mat4 placement{1.0f};
    uint64_t workedOutAt = 0;
    Vec3 offset{0.0f}, rotation{0.0f}, scale{0.0f};
  };
  PlacementMemo& placementMemo() const { return placementMemo_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend void registerRenderModelComponents();
  LiveSlot shown_;
  using Shown = LiveList<MeshRenderer, &MeshRenderer::shown_>;
  MeshKind mesh_ = MeshKind::box;
  Color color_ = Color::white();
  Color secondaryColor_ = Color::clear();
  std::string detail_;
  bool castsShadows_ = true;
  bool fadeable_ = false;
  Vec3 meshOffset_{0.0f};
  Vec3 meshRotation_{0.0f};
  Vec3 meshScale_{1.0f};
  mutable PlacementMemo placementMemo_;
};

}  // namespace ww
