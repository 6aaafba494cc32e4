// Places a label's glyphs in its rect (pixels from the top-left): UTF-8
// decoded, wrapped at spaces and after zero-width spaces, "\n" breaking,
// lines and block aligned. Zero-width characters (U+200B/C/D, U+FEFF) take
// no room; a character the font lacks draws as "?". Overflow still draws.
#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAlignment.h"

namespace ww {

struct PlacedGlyph {
  Rect quad;            // pixels, relative to the rect's top-left
  AtlasRegion region;   // its texels in the atlas
  char32_t codepoint = 0;
};

struct TextStyle {
  FontFace face = FontFace::regular;
  float pixelSize = 32;  // the em size in pixels
  TextAlignment alignment;
};

class TextLayout {
 public:
  explicit TextLayout(GlyphAtlas& glyphs) : glyphs_(glyphs) {}

  // Replaces `out` with the glyphs of `text` in a box of `boxSize` pixels.
  void layout(std::string_view text, const TextStyle& style, Vec2 boxSize, std::vector<PlacedGlyph>& out);
  int lastLineCount() const { return lineCount_; }

  static bool zeroWidth(char32_t c) { return c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFEFF; }

 private:
  struct Item {
    char32_t codepoint;
    const Glyph* glyph;
    float x;     // room it takes at bake size: kerning before it plus its advance
    float kern;  // kerning against the character before it
  };
  struct Line {
    size_t first = 0, last = 0;  // items [first, last)
    float width = 0;
  };

  void shape(std::string_view text, FontFace face);
  void breakLines(float maxWidth);

  GlyphAtlas& glyphs_;
  std::vector<Item> items_;
  std::vector<bool> hardBreakAfter_;
  std::vector<Line> lines_;
  int lineCount_ = 0;
};

}  // namespace ww
