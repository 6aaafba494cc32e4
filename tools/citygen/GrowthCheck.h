// Whether a map can be cleared from a fresh tornado (scale 0.5, no perks):
// wreck everything in order of the size it needs, growing by gain / 12 per
// object as the tornado does (no growth once at 12), and see that the
// tornado is always big enough for the next one. Float arithmetic on
// purpose, as in the game; a small margin keeps rounding from deciding.
#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace citygen {

class GrowthCheck {
 public:
  struct Group {
    std::string name;
    float threshold = 0.5f;
    float gain = 0.15f;
    int count = 0;
  };
  struct Outcome {
    bool finishable = true;
    std::string blockedBy;   // the first group out of reach
    float scaleThen = 0;     // the tornado's size when it got stuck, or at the end
  };

  static constexpr float kStartScale = 0.5f;
  static constexpr float kCap = 12.0f;
  static constexpr float kMargin = 0.05f;

  static Outcome run(std::vector<Group> groups) {
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.threshold < b.threshold; });
    Outcome out;
    float scale = kStartScale;
    for (const Group& g : groups) {
      if (g.count == 0) continue;
      if (scale + 1e-6f < g.threshold + (g.threshold > kStartScale ? kMargin : 0.0f)) {
        out.finishable = false;
        out.blockedBy = g.name;
        out.scaleThen = scale;
        return out;
      }
      for (int n = 0; n < g.count; ++n)
        if (scale < kCap) scale += g.gain / 12.0f;
    }
    out.scaleThen = scale;
    return out;
  }
};

}  // namespace citygen
