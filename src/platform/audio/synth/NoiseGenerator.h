// The synthesizer's own seeded white-noise source. A fixed integer recurrence
// (xorshift) rather than rand() or <random>, so every run and every standard
// library yields the same samples for the same seed.
#pragma once
#include <cstdint>

namespace ww {

class NoiseGenerator {
 public:
  explicit NoiseGenerator(std::uint32_t seed) : state_(seed != 0 ? seed : 0x6D2B79F5u) {}

  // White noise in [-1, 1).
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<std::int32_t>(state_)) * (1.0f / 2147483648.0f);
  }

  float unit() { return 0.5f * (next() + 1.0f); }  // [0, 1)
  float range(float lo, float hi) { return lo + (hi - lo) * unit(); }

 private:
  std::uint32_t state_;
};

}  // namespace ww
