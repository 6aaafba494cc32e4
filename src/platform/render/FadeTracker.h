// How faded each fadeable renderer is right now: it eases towards the faded
// opacity while it blocks the view of the player and back to opaque after,
// so objects never pop. Renderers not reported in a frame are forgotten.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace ww {

class MeshRenderer;

class FadeTracker {
 public:
  static constexpr float kFadedAlpha = 0.28f;
  static constexpr float kFadePerSecond = 4.0f;  // opacity change per second

  void beginFrame() { ++frame_; }
  // The opacity to draw it at this frame (1 is opaque).
  float update(const MeshRenderer* renderer, bool blocking, float seconds);
  void endFrame();  // drops renderers that were not reported or are opaque again
  size_t tracked() const { return alphas_.size(); }

 private:
  struct Entry {
    float alpha = 1;
    uint64_t seenFrame = 0;
  };
  std::unordered_map<const MeshRenderer*, Entry> alphas_;
  uint64_t frame_ = 0;
};

}  // namespace ww
