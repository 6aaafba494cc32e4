// Flattening and the hull (the monotone chain over the flattened corners),
// thinned of corners that add nothing to see, then the outlines filed by tile
// as fans from their first point.
#include "platform/render/ShadowHulls.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/ViewVolume.h"

namespace ww {
namespace {

float turn(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool before(Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

// How far `p` stands off the chord from `a` to `b`.
float offChord(Vec2 a, Vec2 b, Vec2 p) {
  const float length = glm::length(b - a);
  return length > 0 ? std::abs(turn(a, b, p)) / length : glm::length(p - a);
}

// The points of a convex outline less those within `tolerance` of the chord
// joining the points kept either side of them: round shapes' outlines keep
// their look with fewer corners.
void thin(const std::vector<Vec2>& hull, float tolerance, std::vector<Vec2>& kept) {
  kept.assign(hull.begin(), hull.begin() + std::min<size_t>(hull.size(), 1));
  size_t anchor = 0;
  for (size_t i = 1; i < hull.size(); ++i) {
    const Vec2 next = hull[i + 1 < hull.size() ? i + 1 : 0];
    bool close = true;
    for (size_t j = anchor + 1; j <= i && close; ++j) close = offChord(hull[anchor], next, hull[j]) <= tolerance;
    if (close) continue;
    kept.push_back(hull[i]);
    anchor = i;
  }
  if (kept.size() < 3) kept = hull;
}

}  // namespace

void ShadowHulls::Known::clear() {
  for (auto& list : outlines) list.clear();
  points.clear();
}

ShadowHulls::ShadowHulls() {
  for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind) {
    std::vector<Vec3>& corners = corners_[static_cast<size_t>(kind)];
    for (const MeshVertex& vertex : PrimitiveMeshes::buildShape(kind).vertices)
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
  thin(hull, kThinTolerance, thinned_);
  hull.swap(thinned_);
}

// The last build's outline of this placement, if it had one: the walk down
// its list moves past outlines whose casters went, so long as no more than
// kGoneAtOnce went in a row; a caster moved or new is not found and leaves
// the walk where it was.
const ShadowHulls::Known::Outline* ShadowHulls::knownOutline(int kind, const MeshInstance& placed) {
  const std::vector<Known::Outline>& list = known_.outlines[static_cast<size_t>(kind)];
  size_t& cursor = cursor_[static_cast<size_t>(kind)];
  const size_t end = std::min(list.size(), cursor + kGoneAtOnce);
  for (size_t i = cursor; i < end; ++i)
    if (std::memcmp(list[i].rows, placed.rows, sizeof(placed.rows)) == 0) {
      cursor = i + 1;
      return &list[i];
    }
  return nullptr;
}

// Outlines first, each filed under the tile holding its first point; then
// the tiles in turn, each outline a fan of indices into the points.
void ShadowHulls::build(const StillCasters::KindLists& casters, Vec3 towardsSun, float groundHeight,
                        ShadowGeometry& out) {
  if (towardsSun != knownSun_ || groundHeight != knownGround_) known_.clear();
  knownSun_ = towardsSun;
  knownGround_ = groundHeight;
  next_.clear();
  cursor_.fill(0);
  std::vector<Vec2>& points = next_.points;
  placed_.clear();
  const auto cell = [](float v) { return static_cast<int64_t>(std::floor(v / kTileSize)); };
  for (int kind = 0; kind < PrimitiveMeshes::kShapeCount; ++kind)
    for (const MeshInstance& placed : casters[static_cast<size_t>(kind)]) {
      const uint32_t first = static_cast<uint32_t>(points.size());
      if (const Known::Outline* found = knownOutline(kind, placed)) {
        const auto from = known_.points.begin() + found->first;
        points.insert(points.end(), from, from + found->count);
      } else {
        outline(kind, placed, towardsSun, groundHeight, hull_);
        points.insert(points.end(), hull_.begin(), hull_.end());
      }
      const uint32_t count = static_cast<uint32_t>(points.size()) - first;
      Known::Outline made;
      std::memcpy(made.rows, placed.rows, sizeof(made.rows));
      made.first = first;
      made.count = count;
      next_.outlines[static_cast<size_t>(kind)].push_back(made);
      if (count < 3) continue;
      const int64_t tile = cell(points[first].x) * (int64_t{1} << 32) + cell(points[first].y);
      placed_.push_back({tile, first, count});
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
      const Vec2 point = points[placed_[i].firstPoint + p];
      out.points.push_back(point);
      tile.low = glm::min(tile.low, point);
      tile.high = glm::max(tile.high, point);
      if (p < 2) continue;
      out.indices.insert(out.indices.end(), {first, first + p - 1, first + p});
    }
    tile.indexCount = static_cast<uint32_t>(out.indices.size()) - tile.firstIndex;
  }
  std::swap(known_, next_);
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
