// The generator's own random stream (splitmix64). The maps are committed as
// data, so the same seed must give the same city on every machine and
// standard library; nothing here goes through <random>'s distributions.
#pragma once
#include <cstdint>

namespace citygen {

class CityRandom {
 public:
  explicit CityRandom(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // In [0, 1): the top 24 bits, so every float step is exact.
  float unit() { return static_cast<float>(next() >> 40) / 16777216.0f; }
  float uniform(float lo, float hi) { return lo + (hi - lo) * unit(); }
  // In [lo, hi); lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo));
  }
  bool chance(float probability) { return unit() < probability; }

 private:
  uint64_t state_;
};

}  // namespace citygen
