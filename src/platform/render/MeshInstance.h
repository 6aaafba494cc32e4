// One drawn copy of a primitive as the GPU reads it: the placement's top
// three rows, the colour and detail colour as RGBA bytes, and the detail
// pattern; 60 bytes, so 30,000 objects upload in under 2 MB a frame. A
// detail without a colour of its own takes dark glass (windows) or a line
// that stands out from the base (stripes).
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/Math.h"

namespace ww {

// Patterns the mesh shader paints in the secondary colour.
enum class MeshDetail : int { none = 0, windows = 1, stripes = 2 };

MeshDetail meshDetailFromName(std::string_view name);  // unknown or empty: none

struct MeshInstance {
  Vec4 rows[3];
  uint8_t color[4];
  uint8_t secondaryColor[4];
  float detail;

  static Color detailColorFor(MeshDetail detail, Color base);
  static MeshInstance make(const Mat4& meshToWorld, Color color, Color secondary, MeshDetail detail,
                           float alphaScale = 1.0f);
  // Only the placement, colours left at zero (what shadows need).
  static MeshInstance placedAt(const Mat4& meshToWorld);
  // Whether an alpha packs to a full byte, as make() packs it.
  static bool opaqueAlpha(float alpha) { return alpha * 255.0f >= 254.5f; }
  float alpha() const { return color[3] / 255.0f; }
  Vec3 position() const { return {rows[0].w, rows[1].w, rows[2].w}; }
};

static_assert(sizeof(MeshInstance) == 60, "the instance attribute layout assumes 60 bytes");

}  // namespace ww
