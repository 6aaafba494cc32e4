// Packing a renderer's placement and colours for the GPU, and the detail
// colours used when the scene gives none.
#include "platform/render/MeshInstance.h"

#include <cmath>

namespace ww {
namespace {

uint8_t toByte(float unit) {
  // Written as a negated test so that NaN, which fails both comparisons, ends as 0 here instead of
  // reaching lround.
  if (!(unit > 0)) return 0;
  if (unit >= 1) return 255;
  return static_cast<uint8_t>(std::lround(unit * 255.0f));
}

void pack(Color c, float alphaScale, uint8_t (&out)[4]) {
  out[0] = toByte(c.r);
  out[1] = toByte(c.g);
  out[2] = toByte(c.b);
  out[3] = toByte(c.a * alphaScale);
}

}  // namespace

MeshDetail meshDetailFromName(std::string_view name) {
  if (name == "windows") return MeshDetail::windows;
  if (name == "stripes") return MeshDetail::stripes;
  return MeshDetail::none;
}

Color MeshInstance::detailColorFor(MeshDetail detail, Color base) {
  if (detail == MeshDetail::windows) {
    const Color glass{0.16f, 0.25f, 0.38f, 1};
    return {base.r * 0.25f + glass.r * 0.75f, base.g * 0.25f + glass.g * 0.75f, base.b * 0.25f + glass.b * 0.75f, 1};
  }
  if (detail == MeshDetail::stripes) {
    // The weights add up to 1, so grey 0.6 has brightness 0.6 and gets stripes of 0.27, while grey
    // 0.2 gets the near-white ones.
    const float brightness = 0.3f * base.r + 0.55f * base.g + 0.15f * base.b;
    return brightness < 0.5f ? Color{0.95f, 0.95f, 0.92f, 1} : Color{base.r * 0.45f, base.g * 0.45f, base.b * 0.45f, 1};
  }
  return Color::clear();
}

MeshInstance MeshInstance::placedAt(const Mat4& m) {
  MeshInstance instance{};
  // The matrix is indexed column first, so each pass gathers one row across the four columns. The
  // translation lands in w, where position() reads it.
  for (int row = 0; row < 3; ++row) instance.rows[row] = Vec4(m[0][row], m[1][row], m[2][row], m[3][row]);
  return instance;
}

MeshInstance MeshInstance::make(const Mat4& m, Color color, Color secondary, MeshDetail detail, float alphaScale) {
  MeshInstance instance = placedAt(m);
  // A secondary colour with zero alpha counts as not given. This must come before packing, and it
  // derives from the base colour before any fade; alphaScale below thins only the base colour's
  // alpha.
  if (detail != MeshDetail::none && !(secondary.a > 0)) secondary = detailColorFor(detail, color);
  pack(color, alphaScale, instance.color);
  pack(secondary, 1.0f, instance.secondaryColor);
  instance.detail = static_cast<float>(detail);
  return instance;
}

}  // namespace ww
