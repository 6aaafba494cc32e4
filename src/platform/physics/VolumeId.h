// The handle by which callers name a volume of a PhysicsWorld.
// A slot index plus the generation of that slot: once a volume is removed its
// slot may be reused, and the old handle's generation no longer matches.
#pragma once
#include <cstdint>

namespace ww {

struct VolumeId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a volume: a default id is null

  constexpr bool isNull() const { return generation == 0; }
  friend constexpr bool operator==(VolumeId a, VolumeId b) {
    return a.index == b.index && a.generation == b.generation;
  }
  friend constexpr bool operator!=(VolumeId a, VolumeId b) { return !(a == b); }
};

}  // namespace ww
