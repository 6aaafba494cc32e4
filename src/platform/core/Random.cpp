// Range mapping for the shared generator: multiply-shift for integers (no
// modulo bias worth measuring at our ranges), 24-bit steps for floats.
#include "platform/core/Random.h"

namespace ww {

int32_t Random::range(int32_t lo, int32_t hi) {
  if (hi <= lo) return lo;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  const uint64_t draw = static_cast<uint32_t>(engine_());
  return static_cast<int32_t>(lo + static_cast<int64_t>((draw * span) >> 32));
}

float Random::range(float lo, float hi) {
  constexpr uint32_t kSteps = (1u << 24) - 1;  // inclusive of both ends
  const uint32_t draw = static_cast<uint32_t>(engine_()) >> 8;
  const float unit = static_cast<float>(draw) / static_cast<float>(kSteps);
  return lo + (hi - lo) * unit;
}

}  // namespace ww
