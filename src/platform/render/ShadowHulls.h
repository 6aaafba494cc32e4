// The still casters' ground shadows as flat geometry: each caster's mesh is
// convex, so its shadow flattened along the sun is the convex hull of its
// flattened corners (less those a few centimetres off its edge), a fan of a
// few triangles however many faces the mesh has. Built on the CPU when the
// shadow cache is rebuilt, grouped in square tiles of ground so a frame draws
// only the tiles its view reaches.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/StillCasters.h"

namespace ww {

class ViewVolume;

struct ShadowGeometry {
  struct Tile {
    uint32_t firstIndex = 0, indexCount = 0;
    Vec2 low{0.0f}, high{0.0f};  // the ground its outlines cover, x and z
  };
  std::vector<Vec2> points;        // on the ground: x, z
  std::vector<uint32_t> indices;   // three a triangle
  std::vector<Tile> tiles;         // each a run of indices

  // The index runs of the tiles the view reaches (neighbouring runs joined).
  void shownRuns(const ViewVolume& volume, float groundHeight, std::vector<std::array<uint32_t, 2>>& runs) const;
  size_t triangleCount() const { return indices.size() / 3; }
};

class ShadowHulls {
 public:
  static constexpr float kTileSize = 40.0f;
  // Corners of an outline within this far (m) of the line joining its kept
  // neighbours are dropped: round shapes' fine outlines lose the corners that
  // add no more than a sliver to the shadow, and the pass that draws them
  // rasterises fewer triangles.
  static constexpr float kThinTolerance = 0.05f;

  ShadowHulls();
  // Replaces `out` with the shadows of `casters`, flattened as the planar
  // shadow shader flattens them. Outlines of placements the last build had
  // are taken from it, so a rebuild works out only what changed.
  void build(const StillCasters::KindLists& casters, Vec3 towardsSun, float groundHeight, ShadowGeometry& out);
  // One placement's shadow outline, counter-clockwise seen from above, its
  // corners thinned to kThinTolerance.
  void outline(int kind, const MeshInstance& placed, Vec3 towardsSun, float groundHeight, std::vector<Vec2>& hull);

 private:
  struct Placed {
    int64_t tile;
    uint32_t firstPoint, pointCount;
  };
  // The outlines one build made, per kind in the order the casters came
  // (the order of the renderer list, which the next build's casters keep
  // but for those gone, moved or new), over its points.
  struct Known {
    struct Outline {
      Vec4 rows[3];
      uint32_t first = 0, count = 0;
    };
    std::array<std::vector<Outline>, PrimitiveMeshes::kShapeCount> outlines;
    std::vector<Vec2> points;
    void clear();
  };
  static constexpr size_t kGoneAtOnce = 64;  // how far ahead a build looks past outlines whose casters went
  const Known::Outline* knownOutline(int kind, const MeshInstance& placed);
  std::array<std::vector<Vec3>, PrimitiveMeshes::kShapeCount> corners_;  // each kind's distinct positions
  std::vector<Vec2> flat_, hull_, thinned_;
  std::vector<Placed> placed_;
  Known known_, next_;  // the last build's outlines, and this one's
  std::array<size_t, PrimitiveMeshes::kShapeCount> cursor_{};  // where each kind's walk down `known_` stands
  Vec3 knownSun_{0.0f};
  float knownGround_ = 0;
};

}  // namespace ww
