// Caster tracking from frame to frame: the last frame's states by list slot,
// matched to this frame's slots by one walk down both lists.
#include "platform/render/StillCasters.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ww {
namespace {

bool samePlacement(const MeshInstance& a, const MeshInstance& b) {
  return std::memcmp(a.rows, b.rows, sizeof(a.rows)) == 0;
}

}  // namespace

void StillCasters::beginFrame(const GroundRegion& region, Vec3 towardsSun, float groundHeight,
                              const std::vector<MeshRenderer*>& shown) {
  if (!(region == region_) || towardsSun != towardsSun_ || groundHeight != groundHeight_) {
    dropCache();
    ++regionEpoch_;
  }
  region_ = region;
  towardsSun_ = towardsSun;
  groundHeight_ = groundHeight;
  previous_.swap(current_);
  if (current_.size() < shown.size()) current_.resize(shown.size());  // slots keep older frames' states, told apart by frame
  ++frame_;
  matchSlots(shown);
  seenCached_ = settledUncached_ = 0;
}

// One walk down both lists: a renderer of the last frame that is not next in
// this one has gone; once the last frame's list runs out, the rest are new.
void StillCasters::matchSlots(const std::vector<MeshRenderer*>& shown) {
  previousSlot_.assign(shown.size(), kNew);
  size_t before = 0;
  for (size_t slot = 0; slot < shown.size(); ++slot) {
    while (before < previousList_.size() && previousList_[before] != shown[slot]) ++before;
    if (before == previousList_.size()) break;
    previousSlot_[slot] = before++;
  }
  previousList_.assign(shown.begin(), shown.end());
}

// The shadow runs from the placement's bounding sphere down along the sun
// to the ground: a box round both ends holds it.
bool StillCasters::shadowInRegion(const MeshInstance& placed) const {
  const Vec3 a(placed.rows[0]), b(placed.rows[1]), c(placed.rows[2]);
  const float radius = 0.5f * std::sqrt(glm::dot(a, a) + glm::dot(b, b) + glm::dot(c, c));
  const Vec3 center = placed.position();
  const float above = std::max(center.y + radius - groundHeight_, 0.0f);
  const Vec3 onGround = center - towardsSun_ * (above / std::max(towardsSun_.y, 0.2f));
  const float reach = region_.halfExtent - radius;
  const auto inside = [&](Vec3 p) {
    return std::abs(p.x - region_.center.x) <= reach && std::abs(p.z - region_.center.y) <= reach;
  };
  return reach > 0 && inside(center) && inside(onGround);
}

bool StillCasters::see(size_t slot, const MeshRenderer* renderer, int kind, const MeshInstance& placed) {
  if (slot >= current_.size()) current_.resize(slot + 1);
  State& state = current_[slot];
  state.frame = frame_;
  state.renderer = renderer;
  state.kind = kind;
  state.placed = placed;
  const size_t was = slot < previousSlot_.size() ? previousSlot_[slot] : kNew;
  const State* before = was < previous_.size() && previous_[was].frame == frame_ - 1 ? &previous_[was] : nullptr;
  const bool unmoved = before && before->kind == kind && samePlacement(before->placed, placed);
  state.stillFrames = unmoved ? before->stillFrames + 1 : 0;
  state.cached = unmoved && before->cached;
  if (state.cached) ++seenCached_;
  // Whether it is inside the region only changes with the region once it stands still.
  const bool settled = state.stillFrames >= kSettleFrames;
  const bool known = settled && before->stillFrames >= kSettleFrames && before->regionEpoch == regionEpoch_;
  state.candidate = known ? before->candidate : settled && shadowInRegion(placed);
  state.regionEpoch = regionEpoch_;
  if (state.candidate && !state.cached) ++settledUncached_;
  return state.cached;
}

void StillCasters::commitCache(KindLists& drawn) {
  for (auto& list : drawn) list.clear();
  cachedCount_ = 0;
  for (State& state : current_) {
    state.cached = state.frame == frame_ && state.candidate;
    if (!state.cached) continue;
    drawn[static_cast<size_t>(state.kind)].push_back(state.placed);
    ++cachedCount_;
  }
  seenCached_ = cachedCount_;
  settledUncached_ = 0;
}

void StillCasters::dropCache() {
  for (State& state : current_) state.cached = false;
  for (State& state : previous_) state.cached = false;
  cachedCount_ = seenCached_ = 0;
}

}  // namespace ww
