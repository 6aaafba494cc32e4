// Flattening and the hull (the monotone chain over the flattened corners),
// then the outlines filed by tile as fans from their first point.
#include "platform/render/ShadowHulls.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/ViewVolume.h"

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

// Outlines first, each filed under the tile holding its first point; then
// the tiles in turn, each outline a fan of indices into the points.
void ShadowHulls::build(const StillCasters::KindLists& casters, Vec3 towardsSun, float groundHeight,
                        ShadowGeometry& out) {
  points_.clear();
  placed_.clear();
  for (int kind = 0; kind < PrimitiveMeshes::kMeshKindCount; ++kind)
    for (const MeshInstance& placed : casters[static_cast<size_t>(kind)]) {
      outline(kind, placed, towardsSun, groundHeight, hull_);
      if (hull_.size() < 3) continue;
      const auto cell = [](float v) { return static_cast<int64_t>(std::floor(v / kTileSize)); };
      const int64_t tile = cell(hull_[0].x) * (int64_t{1} << 32) + cell(hull_[0].y);
      placed_.push_back({tile, static_cast<uint32_t>(points_.size()), static_cast<uint32_t>(hull_.size())});
      points_.insert(points_.end(), hull_.begin(), hull_.end());
    }
  std::stable_sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) { return a.tile < b.tile; });
  out.points.clear();
  out.indices.clear();
  out.tiles.clear();
  for (size_t i = 0; i < placed_.size(); ++i) {
    if (i == 0 || placed_[i].tile != placed_[i - 1].tile) {
      ShadowGeometry::Tile tile;
      tile.firstIndex = static_cast<uint32_t>(out.indices.size());
      tile.low = Vec2(std::numeric_limits<float>::max());
      tile.high = Vec2(std::numeric_limits<float>::lowest());
      out.tiles.push_back(tile);
    }
    ShadowGeometry::Tile& tile = out.tiles.back();
    const uint32_t first = static_cast<uint32_t>(out.points.size());
    for (uint32_t p = 0; p < placed_[i].pointCount; ++p) {
      const Vec2 point = points_[placed_[i].firstPoint + p];
      out.points.push_back(point);
      tile.low = glm::min(tile.low, point);
      tile.high = glm::max(tile.high, point);
      if (p < 2) continue;
      out.indices.insert(out.indices.end(), {first, first + p - 1, first + p});
    }
    tile.indexCount = static_cast<uint32_t>(out.indices.size()) - tile.firstIndex;
  }
}

void ShadowGeometry::shownRuns(const ViewVolume& volume, float groundHeight,
                               std::vector<std::array<uint32_t, 2>>& runs) const {
  runs.clear();
  for (const Tile& tile : tiles) {
    const Vec2 middle = (tile.low + tile.high) * 0.5f;
    if (!volume.reaches(Vec3(middle.x, groundHeight, middle.y), glm::length(tile.high - tile.low) * 0.5f)) continue;
    if (!runs.empty() && runs.back()[0] + runs.back()[1] == tile.firstIndex) runs.back()[1] += tile.indexCount;
    else runs.push_back({tile.firstIndex, tile.indexCount});
  }
}

}  // namespace ww
