// The per-frame grouping pass: one walk over the renderers, placements
// built directly from the transforms, culling, fades, then the runs joined.
#include "platform/render/MeshBatcher.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SightLine.h"
#include "platform/render/StillCasters.h"
#include "platform/render_model/MeshRenderer.h"

namespace ww {
namespace {

bool isWithin(const GameObject& object, const GameObject* ancestor) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

Mat4 affine(Vec3 position, const glm::mat3& rotation, Vec3 scale) {
  Mat4 m(1.0f);
  m[0] = Vec4(rotation[0] * scale.x, 0);
  m[1] = Vec4(rotation[1] * scale.y, 0);
  m[2] = Vec4(rotation[2] * scale.z, 0);
  m[3] = Vec4(position, 1);
  return m;
}

// Half the diagonal of the placed unit box: the sphere that holds any primitive.
float boundingRadius(const Mat4& m) {
  return 0.5f * std::sqrt(glm::dot(Vec3(m[0]), Vec3(m[0])) + glm::dot(Vec3(m[1]), Vec3(m[1])) +
                          glm::dot(Vec3(m[2]), Vec3(m[2])));
}

Mat4 localOf(const Transform& t) { return affine(t.localPosition(), glm::mat3_cast(t.localRotation()), t.localScale()); }

Mat4 worldOf(const Transform& t) {
  const Transform* parent = t.parent();
  return parent ? worldOf(*parent) * localOf(t) : localOf(t);
}

// The renderer's mesh placed in its object's world matrix.
Mat4 meshIn(const Mat4& world, const MeshRenderer& renderer) {
  const Vec3 turn = renderer.meshRotation();
  const glm::mat3 rotation = turn == Vec3(0.0f) ? glm::mat3(1.0f) : glm::mat3_cast(Transform::fromEuler(turn));
  return world * affine(renderer.meshOffset(), rotation, renderer.meshScale());
}

// The walk over the renderers waits on memory more than it computes: each
// renderer, its object, its transform and its parent's lie apart. Asked for
// some renderers ahead, in steps (the renderer first, then what its
// pointers name once it has arrived, then its parent), they arrive while
// earlier ones are worked on.
constexpr size_t kFetchRendererAhead = 24, kFetchObjectAhead = 12, kFetchParentAhead = 4;

// Asks for every cache line of an object. Always inlined: a call that only
// prefetches has no effect the compiler must keep, and unless it is inlined
// before the compiler sees that, the call is dropped.
template <typename T>
[[gnu::always_inline]] inline void fetchWhole(const T* object) {
  for (size_t line = 0; line < sizeof(T); line += 64) __builtin_prefetch(reinterpret_cast<const char*>(object) + line);
}

}  // namespace

Mat4 MeshBatcher::placementOf(const MeshRenderer& renderer) { return meshIn(worldOf(renderer.transform()), renderer); }

// Renderers of one object's parts come one after another in the list, so
// the last parent's world matrix is kept for the next sibling: the same
// products in the same order as placementOf(), so the same bits.
Mat4 MeshBatcher::framePlacement(const MeshRenderer& renderer) {
  const Transform& t = renderer.transform();
  const Transform* parent = t.parent();
  if (!parent) return placementOf(renderer);
  if (parent != lastParent_) {
    lastParent_ = parent;
    lastParentWorld_ = worldOf(*parent);
  }
  return meshIn(lastParentWorld_ * localOf(t), renderer);
}

// The placement the renderer's memo holds, while no transform up its chain
// has changed since it was worked out and its mesh sits as it did; else
// worked out again. Most of a city stands still from frame to frame.
Mat4 MeshBatcher::rememberedPlacement(const MeshRenderer& renderer) {
  MeshRenderer::PlacementMemo& memo = renderer.placementMemo();
  uint64_t latest = 0;
  for (const Transform* t = &renderer.transform(); t; t = t->parent()) latest = std::max(latest, t->changedAt());
  if (latest <= memo.workedOutAt && memo.offset == renderer.meshOffset() && memo.rotation == renderer.meshRotation() &&
      memo.scale == renderer.meshScale())
    return memo.placement;
  memo = {framePlacement(renderer), Transform::clockNow(), renderer.meshOffset(), renderer.meshRotation(),
          renderer.meshScale()};
  return memo.placement;
}

MeshBatcher::Sight MeshBatcher::sightOf(const MeshRenderer& renderer, const Mat4& m, const BatchView& view) {
  if (!view.volume) return Sight::seen;
  const Vec3 center(m[3]);
  const float radius = boundingRadius(m);
  if (view.volume->reaches(center, radius)) return Sight::seen;
  if (!view.shadowsShown || !renderer.castsShadows() || view.towardsSun.y <= 0.05f) return Sight::none;
  // The shadow runs from the object down to the ground along the sun: a
  // sphere round both ends holds it.
  const float top = std::max(center.y + radius, 0.0f);
  const Vec3 onGround = center - view.towardsSun * (top / view.towardsSun.y);
  const Vec3 middle = (center + onGround) * 0.5f;
  return view.volume->reaches(middle, radius + glm::length(center - onGround) * 0.5f) ? Sight::shadowOnly : Sight::none;
}

// The round cut shows in the outline across the shape's axis (and along it
// for a sphere); seen no wider than kCoarseBelow of the view's height, the
// coarse cut strays from the fine one by under half a pixel, and so do the
// tiny sphere below kTinyBelow and the speck cuts below kSpeckBelow.
int MeshBatcher::shapeFor(MeshKind kind, const Mat4& m, const BatchView& view) {
  const int fine = PrimitiveMeshes::indexOf(kind), coarse = PrimitiveMeshes::coarseIndexOf(kind);
  if (coarse == fine || !view.volume) return fine;
  float across = std::max(glm::length(Vec3(m[0])), glm::length(Vec3(m[2])));
  if (kind == MeshKind::sphere) across = std::max(across, glm::length(Vec3(m[1])));
  const float share = view.volume->shareOfHeight(Vec3(m[3]), boundingRadius(m), across);
  if (share <= kSpeckBelow) return PrimitiveMeshes::speckIndexOf(kind);
  if (share <= kTinyBelow) return PrimitiveMeshes::tinyIndexOf(kind);
  return share <= kCoarseBelow ? coarse : fine;
}

Vec3 MeshBatcher::sightPoint(const GameObject& player) {
  const Transform& t = player.transform();
  return t.position() + Vec3(0, 0.5f * std::abs(t.lossyScale().y), 0);
}

float MeshBatcher::fadeAlpha(const MeshRenderer& renderer, const Mat4& placement, const BatchView& view,
                             float seconds) {
  if (!renderer.fadeable() || !view.playerPoint) return 1;
  bool blocking = SightLine(view.eye, *view.playerPoint).blockedBy(placement);
  if (blocking && view.player && isWithin(renderer.gameObject(), view.player)) blocking = false;
  return fades_.update(&renderer, blocking, seconds);
}

void MeshBatcher::sortFarToNear(std::vector<MeshInstance>& list, Vec3 eye) {
  std::sort(list.begin(), list.end(), [eye](const MeshInstance& a, const MeshInstance& b) {
    const Vec3 da = a.position() - eye, db = b.position() - eye;
    return glm::dot(da, da) > glm::dot(db, db);
  });
}

// Detail first (each detail is its own shader), then near to far by the far
// side of the bounding sphere, so the depth test spares pixels already
// covered. Flat pieces go from the highest layer down instead (lots on
// sidewalks on roads on the ground); pieces on one layer keep the scene's
// order, so where two roads cross the same one always shows on top.
void MeshBatcher::sortForDrawing(std::vector<MeshInstance>& run, Vec3 eye, bool flat) {
  keyed_.clear();
  for (const MeshInstance& instance : run) {
    float reach = -instance.position().y;
    if (!flat) {
      const Vec3 a(instance.rows[0]), b(instance.rows[1]), c(instance.rows[2]);
      const float radius = 0.5f * std::sqrt(glm::dot(a, a) + glm::dot(b, b) + glm::dot(c, c));
      reach = glm::length(instance.position() - eye) + radius;
    }
    keyed_.push_back({static_cast<int>(instance.detail + 0.5f), reach, &instance});
  }
  std::stable_sort(keyed_.begin(), keyed_.end(), [](const Keyed& x, const Keyed& y) {
    return x.detail != y.detail ? x.detail < y.detail : x.reach < y.reach;
  });
  sorted_.clear();
  for (const Keyed& k : keyed_) sorted_.push_back(*k.instance);
  run.swap(sorted_);
}

void MeshBatcher::build(const std::vector<MeshRenderer*>& renderers, const BatchView& view, float seconds,
                        MeshBatches& out) {
  out.clear();
  for (auto& kindRuns : runs_)
    for (auto& run : kindRuns) run.clear();
  fades_.beginFrame();
  lastParent_ = nullptr;  // transforms may have moved since the last build
  StillCasters* still = view.stillCasters;
  out.casterCacheUsed = still != nullptr;
  for (size_t slot = 0; slot < renderers.size(); ++slot) {
    if (slot + kFetchRendererAhead < renderers.size()) fetchWhole(renderers[slot + kFetchRendererAhead]);
    if (slot + kFetchObjectAhead < renderers.size()) fetchWhole(&renderers[slot + kFetchObjectAhead]->gameObject());
    if (slot + kFetchParentAhead < renderers.size())
      if (const GameObject* parent = renderers[slot + kFetchParentAhead]->gameObject().parent()) fetchWhole(parent);
    const MeshRenderer* renderer = renderers[slot];
    if (!renderer->visible()) {
      ++out.hidden;
      continue;
    }
    const Color color = renderer->color();
    if (!(color.a > 0)) continue;  // fully transparent: nothing to draw
    const Mat4 placement = rememberedPlacement(*renderer);
    const Sight sight = sightOf(*renderer, placement, view);
    if (sight == Sight::none) {
      ++out.culled;
      // Out of sight, a still caster's shadow may yet be in the cache.
      if (still && renderer->castsShadows() && MeshInstance::opaqueAlpha(color.a))
        still->see(slot, renderer, PrimitiveMeshes::indexOf(renderer->mesh()), MeshInstance::placedAt(placement));
      continue;
    }
    const float alpha = fadeAlpha(*renderer, placement, view, seconds);
    const MeshInstance instance = MeshInstance::make(placement, color, renderer->secondaryColor(),
                                                     meshDetailFromName(renderer->detail()), alpha);
    const bool translucent = instance.color[3] < 255;
    if (sight == Sight::shadowOnly && translucent) {  // blended meshes cast no shadow
      ++out.culled;
      continue;
    }
    ++out.visible;
    if (alpha < 1) ++out.faded;
    // Blended lists keep each kind's own shape: they are few, and their
    // drawing order (kind by kind) decides what shows through what.
    if (translucent) {
      out.blended[PrimitiveMeshes::indexOf(renderer->mesh())].push_back(instance);
      continue;
    }
    const int shape = shapeFor(renderer->mesh(), placement, view);
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
    const Run run = renderer->castsShadows()
                        ? (mirrored ? kMirroredCasters : sight == Sight::shadowOnly ? kShadowOnlyCasters : kCasters)
                        : (mirrored ? kMirroredOthers : kOthers);
    runs_[shape][run].push_back(instance);
    // The cache keeps each caster's own (fine) shape, whatever cut it is drawn with.
    if (still && renderer->castsShadows() &&
        !still->see(slot, renderer, PrimitiveMeshes::indexOf(renderer->mesh()), instance))
      out.uncachedCasters[shape].push_back(instance);
  }
  fades_.endFrame();
  for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind) {
    OpaqueBatch& batch = out.opaque[kind];
    auto& kindRuns = runs_[kind];
    for (int run = 0; run < kRunCount; ++run) {
      sortForDrawing(kindRuns[run], view.eye, kind == PrimitiveMeshes::indexOf(MeshKind::plane));
      if (run == kMirroredCasters) {
        batch.mirroredBegin = batch.instances.size();
        batch.shadowOnlyCount = kindRuns[kShadowOnlyCasters].size();
      }
      if (run == kMirroredOthers) batch.casterCount = batch.instances.size();
      if (run == kOthers) batch.mirroredEnd = batch.instances.size();
      batch.instances.insert(batch.instances.end(), kindRuns[run].begin(), kindRuns[run].end());
    }
    sortFarToNear(out.blended[kind], view.eye);
  }
}

}  // namespace ww
