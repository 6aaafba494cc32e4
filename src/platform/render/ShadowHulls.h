// The still casters' ground shadows as flat geometry: each caster's mesh is
// convex, so its shadow flattened along the sun is the convex hull of its
// flattened corners, a fan of a few triangles however many faces the mesh
// has. Built on the CPU when the shadow cache is rebuilt, grouped in square
// tiles of ground so a frame draws only the tiles its view reaches.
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

  ShadowHulls();
  // Replaces `out` with the shadows of `casters`, flattened as the planar
  // shadow shader flattens them. Outlines of placements the last build had
  // are taken from it, so a rebuild works out only what changed.
  void build(const StillCasters::KindLists& casters, Vec3 towardsSun, float groundHeight, ShadowGeometry& out);
  // One placement's shadow outline, counter-clockwise seen from above.
  void outline(int kind, const MeshInstance& placed, Vec3 towardsSun, float groundHeight, std::vector<Vec2>& hull);

 private:
  struct Placed {
    int64_t tile;
    uint32_t firstPoint, pointCount;
  };
  // The outlines one build made, by kind and placement: an open-addressed
  // table over its points, kept in storage reused from build to build.
  struct Known {
    struct Slot {
      int kind = -1;  // -1: empty
      Vec4 rows[3];
      uint32_t first = 0, count = 0;
    };
    std::vector<Slot> slots;
    std::vector<Vec2> points;
    void reset(size_t entries);
    const Slot* find(int kind, const MeshInstance& placed) const;
    void add(int kind, const MeshInstance& placed, uint32_t first, uint32_t count);
  };
  std::array<std::vector<Vec3>, PrimitiveMeshes::kMeshKindCount> corners_;  // each kind's distinct positions
  std::vector<Vec2> flat_, hull_;
  std::vector<Placed> placed_;
  Known known_, next_;  // the last build's outlines, and this one's
  Vec3 knownSun_{0.0f};
  float knownGround_ = 0;
};

}  // namespace ww
