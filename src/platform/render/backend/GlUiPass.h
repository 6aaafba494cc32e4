// Draws the frame's UI triangles, one call per run of a mode (each mode its
// own program, so no pixel pays for another's work), over the atlas texture, in
// window pixels, blended on top of the scene. The texture follows the
// atlas image's revision (new glyphs baked on demand are uploaded once).
#pragma once
#include <cstdint>
#include <string>

#include "platform/render/AtlasImage.h"
#include "platform/render/UiBatch.h"
#include "platform/render/backend/GlProgram.h"

namespace ww::gl {

class GlUiPass {
 public:
  GlUiPass() = default;
  ~GlUiPass();
  GlUiPass(const GlUiPass&) = delete;
  GlUiPass& operator=(const GlUiPass&) = delete;

  void build();  // its programs' outcome: GlProgram::allLinked()
  size_t draw(const UiBatch& batch, const AtlasImage& atlas, int width, int height);  // draw calls made

 private:
  void syncAtlas(const AtlasImage& atlas);
  static constexpr int kModes = 4;  // flat, sampled, sampled with a halo, solid
  GlProgram programs_[kModes];
  unsigned vertexArray_ = 0, buffer_ = 0, texture_ = 0;
  uint64_t atlasRevision_ = 0;
};

}  // namespace ww::gl
