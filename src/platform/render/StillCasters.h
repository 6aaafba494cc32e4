// Which shadow casters stand still, and whether the cached ground shadows
// still show them: each frame every shown opaque caster is seen with its
// placement (in view or not); one unmoved for kSettleFrames is settled, and
// the cache goes stale the moment a caster drawn into it moves, hides, fades,
// stops casting or is destroyed (is not seen as it was).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshInstance.h"
#include "platform/render/PrimitiveMeshes.h"

namespace ww {

class MeshRenderer;

// A square of ground, top-down: what one cache covers.
struct GroundRegion {
  Vec2 center{0.0f};  // world x, z
  float halfExtent = 0;
  bool operator==(const GroundRegion&) const = default;
};

class StillCasters {
 public:
  static constexpr uint32_t kSettleFrames = 10;
  using KindLists = std::array<std::vector<MeshInstance>, PrimitiveMeshes::kShapeCount>;

  // `region` is what the next cache would cover; a cache of another region
  // is dropped. `shown` is the renderer list the frame walks: the engine's
  // kept list, whose renderers keep their order from frame to frame, those
  // that went closed up and those that came added at the end.
  void beginFrame(const GroundRegion& region, Vec3 towardsSun, float groundHeight,
                  const std::vector<MeshRenderer*>& shown);
  // A shown, opaque caster at `slot` of the list. True when its shadow is in
  // the cache as it stands (the frame need not draw it).
  bool see(size_t slot, const MeshRenderer* renderer, int kind, const MeshInstance& placed);

  // A caster drawn into the cache was not seen in place this frame.
  bool stale() const { return seenCached_ != cachedCount_; }
  // Settled casters inside the region that the cache does not hold yet.
  size_t settledOutsideCache() const { return settledUncached_; }
  // The cache is drawn again from this frame's settled casters in the
  // region, listed per mesh kind into `drawn`.
  void commitCache(KindLists& drawn);
  void dropCache();
  size_t cachedCount() const { return cachedCount_; }
  const GroundRegion& region() const { return region_; }

  // Whether a placement's whole shadow on the ground falls inside the region.
  bool shadowInRegion(const MeshInstance& placed) const;

 private:
  struct State {
    const MeshRenderer* renderer = nullptr;
    uint32_t frame = 0;  // when it was seen: a slot not seen in a frame keeps an older one
    int kind = -1;
    MeshInstance placed;
    uint32_t stillFrames = 0;
    bool cached = false;
    bool candidate = false;  // settled and inside the region this frame
    uint32_t regionEpoch = 0;  // the region `candidate` was worked out for
  };
  void matchSlots(const std::vector<MeshRenderer*>& shown);

  std::vector<State> previous_, current_;  // by slot of their frame's list
  std::vector<const MeshRenderer*> previousList_;
  std::vector<size_t> previousSlot_;  // per slot now: its renderer's slot in the last frame, or kNew
  static constexpr size_t kNew = ~size_t{0};
  uint32_t frame_ = 1, regionEpoch_ = 1;
  GroundRegion region_;
  Vec3 towardsSun_{0, 1, 0};
  float groundHeight_ = 0;
  size_t cachedCount_ = 0, seenCached_ = 0, settledUncached_ = 0;
};

}  // namespace ww
