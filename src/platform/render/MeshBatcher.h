// Turns the scene's mesh renderers into per-shape instance lists in one pass:
// hidden renderers are skipped, so are those the camera cannot see (unless
// their shadow may fall in view: then they go to a run only the shadow
// passes draw), fadeable ones that stand between the
// camera and the player fade (eased over time), translucent colours go to
// the blended pass, and casters are ordered first for the shadow passes;
// within each run instances go by detail, then near to far. Opaque round
// shapes small on screen go to the lists of their coarse cut.
#pragma once
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/FadeTracker.h"
#include "platform/render/MeshBatches.h"
#include "platform/render/ViewVolume.h"
#include "platform/render_model/MeshKind.h"

namespace ww {

class GameObject;
class MeshRenderer;
class Transform;
class StillCasters;

struct BatchView {
  Vec3 eye{0.0f};
  const GameObject* player = nullptr;  // the camera's follow target, if any
  std::optional<Vec3> playerPoint;     // where the camera's line of sight to the player ends
  const ViewVolume* volume = nullptr;  // what the camera sees; null culls nothing
  bool shadowsShown = false;           // keep casters whose shadow may reach the view
  Vec3 towardsSun{0, 1, 0};
  StillCasters* stillCasters = nullptr;  // when set, sees every shown opaque caster, in view or not
};

class MeshBatcher {
 public:
  // Round shapes no wider on screen than this share of the view's height
  // (12 pixels of Medium's 612) are drawn with their coarse cut, spheres no
  // wider than kTinyBelow (6 pixels) with the tiny one, and any round shape
  // no wider than kSpeckBelow (3 pixels) with its speck cut.
  static constexpr float kCoarseBelow = 0.02f;
  static constexpr float kTinyBelow = 0.01f;
  static constexpr float kSpeckBelow = 0.005f;

  // `seconds` is the real time since the last frame (fades ease by it).
  void build(const std::vector<MeshRenderer*>& renderers, const BatchView& view, float seconds, MeshBatches& out);

  // The point of the player the camera should keep in sight: a little above
  // the object's origin, in proportion to its height.
  static Vec3 sightPoint(const GameObject& player);
  // The same matrix as MeshRenderer::meshToWorld(), built without the
  // general matrix products (the batcher's largest cost per renderer).
  static Mat4 placementOf(const MeshRenderer& renderer);

 private:
  Mat4 framePlacement(const MeshRenderer& renderer);  // placementOf(), a parent's matrix reused for its next children
  Mat4 rememberedPlacement(const MeshRenderer& renderer);  // framePlacement(), kept while nothing it reads changed
  float fadeAlpha(const MeshRenderer& renderer, const Mat4& placement, const BatchView& view, float seconds);
  enum class Sight { none, shadowOnly, seen };
  static Sight sightOf(const MeshRenderer& renderer, const Mat4& placement, const BatchView& view);
  static int shapeFor(MeshKind kind, const Mat4& placement, const BatchView& view);
  static void sortFarToNear(std::vector<MeshInstance>& list, Vec3 eye);
  void sortForDrawing(std::vector<MeshInstance>& run, Vec3 eye, bool flat);

  // The opaque runs of each shape while a frame is gathered, in their final order.
  enum Run { kCasters, kShadowOnlyCasters, kMirroredCasters, kMirroredOthers, kOthers, kRunCount };
  struct Keyed {
    int detail;
    float reach;  // from the eye to the far side of the bounding sphere; flat pieces: minus the height
    const MeshInstance* instance;
  };
  FadeTracker fades_;
  const Transform* lastParent_ = nullptr;  // within one build only
  Mat4 lastParentWorld_{1.0f};
  std::vector<Keyed> keyed_;
  std::vector<MeshInstance> sorted_;
  std::vector<MeshInstance> runs_[PrimitiveMeshes::kShapeCount][kRunCount];
};

}  // namespace ww
