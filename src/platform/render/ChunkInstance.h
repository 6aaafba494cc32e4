// One tumbling chunk as the GPU reads it: world centre, the box's size
// along its own three axes in world units, its colour (RGBA bytes), and its
// tumble as a unit axis and an angle in radians.
#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace ww {

struct ChunkInstance {
  Vec3 position;
  Vec3 extents;
  uint8_t color[4];
  Vec4 tumble;  // xyz: axis, w: angle
};

static_assert(sizeof(ChunkInstance) == 44, "the chunk attribute layout assumes 44 bytes");

}  // namespace ww
