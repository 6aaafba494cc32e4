// The shared random generator. One seedable stream for the whole game, so a
// seed and the same inputs replay the same match. The range mapping is our
// own (not <random>'s distributions) so every standard library gives the same
// numbers for the same seed.
#pragma once
#include <cstdint>
#include <random>

namespace ww {

class Random {
 public:
  explicit Random(uint32_t seed = 5489u) : engine_(seed) {}

  void seed(uint32_t seed) { engine_.seed(seed); }
  int32_t range(int32_t lo, int32_t hi);  // integer in [lo, hi); lo when hi <= lo
  float range(float lo, float hi);        // float in [lo, hi], both ends reachable
  float value() { return range(0.0f, 1.0f); }  // float in [0, 1]

 private:
  std::mt19937 engine_;
};

}  // namespace ww
