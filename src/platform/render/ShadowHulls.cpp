// Flattening and the hull: the monotone chain over the flattened corners,
// then a fan from the first outline point.
#include "platform/render/ShadowHulls.h"

#include <algorithm>

#include "platform/render/PrimitiveMeshes.h"

namespace ww {
namespace {

float turn(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool before(Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

}  // namespace

ShadowHulls::ShadowHulls() {
  for (int kind = 0; kind < PrimitiveMeshes::kMeshKindCount; ++kind) {
    std::vector<Vec3>& corners = corners_[static_cast<size_t>(kind)];
    for (const MeshVertex& vertex : PrimitiveMeshes::build(static_cast<MeshKind>(kind)).vertices)
      corners.push_back(vertex.position);
    std::sort(corners.begin(), corners.end(), [](Vec3 a, Vec3 b) {
      return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
    });
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  }
}

void ShadowHulls::outline(int kind, const MeshInstance& placed, Vec3 towardsSun, float groundHeight,
                          std::vector<Vec2>& hull) {
  const float sunHeight = std::max(towardsSun.y, 0.2f);
  flat_.clear();
  for (const Vec3& p : corners_[static_cast<size_t>(kind)]) {
    const Vec4 h(p, 1.0f);
    const Vec3 world(glm::dot(placed.rows[0], h), glm::dot(placed.rows[1], h), glm::dot(placed.rows[2], h));
    const float above = std::max(world.y - groundHeight, 0.0f);
    flat_.push_back(Vec2(world.x, world.z) - Vec2(towardsSun.x, towardsSun.z) * (above / sunHeight));
  }
  std::sort(flat_.begin(), flat_.end(), before);
  if (flat_.size() < 3) {
    hull = flat_;
    return;
  }
  hull.assign(2 * flat_.size(), Vec2(0.0f));
  size_t count = 0;
  for (const Vec2& p : flat_) {  // the lower chain
    while (count >= 2 && turn(hull[count - 2], hull[count - 1], p) <= 0) --count;
    hull[count++] = p;
  }
  for (size_t i = flat_.size() - 1, lower = count + 1; i-- > 0;) {  // the upper chain
    while (count >= lower && turn(hull[count - 2], hull[count - 1], flat_[i]) <= 0) --count;
    hull[count++] = flat_[i];
  }
  hull.resize(count > 1 ? count - 1 : count);  // the last point is the first again
}

void ShadowHulls::build(const StillCasters::KindLists& casters, Vec3 towardsSun, float groundHeight,
                        std::vector<Vec2>& triangles) {
  triangles.clear();
  for (int kind = 0; kind < PrimitiveMeshes::kMeshKindCount; ++kind)
    for (const MeshInstance& placed : casters[static_cast<size_t>(kind)]) {
      outline(kind, placed, towardsSun, groundHeight, hull_);
      for (size_t i = 2; i < hull_.size(); ++i) {
        triangles.push_back(hull_[0]);
        triangles.push_back(hull_[i - 1]);
        triangles.push_back(hull_[i]);
      }
    }
}

}  // namespace ww
