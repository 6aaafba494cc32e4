// Glyphs of the two UI faces (regular and bold) as signed distance fields
// in the shared atlas, baked once at one size and drawn sharp at any size.
// Latin-1 has its places in the atlas and its metrics from the start, and its
// fields are baked a few a frame (bakeAhead) or at once when a glyph is asked
// for before its turn, so the first frame waits only for the glyphs it shows
// and accented Portuguese and Spanish text never waits later; any other code
// point the font has is placed and baked the first time it is asked for
// (Latin Extended-A up front too cost a third more of the start-up's baking,
// for letters neither language uses). Metrics are in pixels at the bake size.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/AtlasImage.h"

namespace ww {

enum class FontFace { regular = 0, bold = 1 };

struct Glyph {
  bool hasBitmap = false;  // false for spaces
  AtlasRegion region;      // in the atlas, padding included
  float xOffset = 0;       // pen to the bitmap's left edge
  float yOffset = 0;       // baseline to the bitmap's top edge (negative above it)
  float advance = 0;       // pen movement after the glyph
};

class GlyphAtlas {
 public:
  static constexpr float kBakeEmPixels = 36.0f;
  static constexpr int kPadding = 5;  // distance-field reach, pixels at the bake size

  explicit GlyphAtlas(AtlasImage& atlas);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Reads the font files (the bold path may be empty or fail: bold then uses
  // the regular face). False when the regular face is unusable.
  bool load(const std::string& regularPath, const std::string& boldPath);
  bool ready() const { return faces_[0] != nullptr; }

  // The glyph of a code point, baked by the time it is returned; null when
  // the font has none (callers draw a substitute).
  const Glyph* glyph(FontFace face, char32_t codepoint);
  // Bakes up to `count` of Latin-1's fields still waiting, in the order they
  // were placed; how many wait after.
  size_t bakeAhead(size_t count);
  bool covers(FontFace face, char32_t codepoint) const;
  float kerning(FontFace face, char32_t left, char32_t right) const;
  float ascent(FontFace face) const;   // above the baseline, positive
  float descent(FontFace face) const;  // below the baseline, positive
  float lineHeight(FontFace face) const;

  static bool prebaked(char32_t codepoint) { return codepoint >= 0x20 && codepoint <= 0xFF; }

 private:
  struct Face;
  Face* face(FontFace which) const;
  const Glyph* bake(Face& face, char32_t codepoint);
  const Glyph* place(Face& face, char32_t codepoint);  // metrics and atlas region, field later
  void bakeField(Face& face, char32_t codepoint);      // into the region place() kept
  size_t waiting() const;

  AtlasImage& atlas_;
  std::unique_ptr<Face> faces_[2];
};

}  // namespace ww
