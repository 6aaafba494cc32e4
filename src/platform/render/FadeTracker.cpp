// Fade easing per renderer: a step of kFadePerSecond per second towards
// the faded or the opaque end, kept only while it is not opaque.
#include "platform/render/FadeTracker.h"

#include <algorithm>

namespace ww {

float FadeTracker::update(const MeshRenderer* renderer, bool blocking, float seconds) {
  auto found = alphas_.find(renderer);
  if (found == alphas_.end()) {
    if (!blocking) return 1;
    found = alphas_.emplace(renderer, Entry{}).first;
  }
  Entry& entry = found->second;
  const float step = kFadePerSecond * std::max(seconds, 0.0f);
  entry.alpha = blocking ? std::max(kFadedAlpha, entry.alpha - step) : std::min(1.0f, entry.alpha + step);
  entry.seenFrame = frame_;
  return entry.alpha;
}

void FadeTracker::endFrame() {
  std::erase_if(alphas_, [this](const auto& item) { return item.second.seenFrame != frame_ || item.second.alpha >= 1; });
}

}  // namespace ww
