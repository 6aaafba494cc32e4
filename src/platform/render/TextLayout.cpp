// Greedy line breaking: a line takes words until the next one would pass
// the width, then breaks at the last space; a word wider than the whole
// rect keeps a line of its own and overflows.
#include "platform/render/TextLayout.h"

#include <limits>

#include "platform/render/Utf8.h"

namespace ww {
namespace {

// Lays out a label in three passes over shared scratch: shape turns the text into items_,
// breakLines cuts those into index ranges in lines_, and layout places the glyphs of each range.
// The first two work at the atlas's bake size, so layout divides the box width by k on the way in
// and multiplies positions by k on the way out. Each call overwrites the scratch.
constexpr char32_t kMissingSubstitute = U'?';

bool breakable(char32_t c) { return c == U' ' || TextLayout::zeroWidth(c); }

}  // namespace

void TextLayout::shape(std::string_view text, FontFace face) {
  items_.clear();
  char32_t previous = 0;
  for (size_t at = 0; at < text.size();) {
    char32_t c = Utf8::next(text, at);
    if (c == U'\r') continue;
    if (c == U'\t') c = U' ';
    // Both kinds stay in the list without a glyph because breakLines looks for them there. Kerning
    // carries across a zero-width character but not across a newline.
    if (c == U'\n' || zeroWidth(c)) {
      items_.push_back({c, nullptr, 0, 0});
      if (c == U'\n') previous = 0;
      continue;
    }
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;  // control characters draw nothing
    const Glyph* glyph = glyphs_.glyph(face, c);
    if (!glyph) {
      // Changing c as well makes the kerning and the placed glyph use the substitute; if the font
      // lacks that too, the character is dropped.
      c = kMissingSubstitute;
      glyph = glyphs_.glyph(face, c);
      if (!glyph) continue;
    }
    const float kern = previous ? glyphs_.kerning(face, previous, c) : 0;
    items_.push_back({c, glyph, glyph->advance + kern, kern});
    previous = c;
  }
}

void TextLayout::breakLines(float maxWidth) {
  lines_.clear();
  size_t lineStart = 0, breakAt = std::numeric_limits<size_t>::max();
  float width = 0;
  auto closeLine = [&](size_t end) { lines_.push_back({lineStart, end, 0}); };
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.codepoint == U'\n') {
      closeLine(i);
      lineStart = i + 1;
      width = 0;
      breakAt = std::numeric_limits<size_t>::max();
      continue;
    }
    const bool space = breakable(item.codepoint);
    // The test against lineStart keeps leading spaces from closing an empty line. With "aa bb", 10
    // per item and maxWidth 35, the first b would make 40, so [0, 2) closes, the space is skipped
    // and the next line starts at item 3.
    if (!space && width + item.x > maxWidth && breakAt != std::numeric_limits<size_t>::max() && breakAt > lineStart) {
      closeLine(breakAt);
      lineStart = breakAt;
      while (lineStart < i && breakable(items_[lineStart].codepoint)) ++lineStart;
      width = 0;
      for (size_t j = lineStart; j < i; ++j) width += items_[j].x;
      breakAt = std::numeric_limits<size_t>::max();
    }
    if (space && (i == 0 || !breakable(items_[i - 1].codepoint) || breakAt == std::numeric_limits<size_t>::max()))
      breakAt = i;
    width += item.x;
  }
  // Runs even with no items, so empty text counts as one line and a trailing newline adds an empty
  // one.
  closeLine(items_.size());
  for (Line& line : lines_) {
    while (line.last > line.first && breakable(items_[line.last - 1].codepoint)) --line.last;
    line.width = 0;
    for (size_t j = line.first; j < line.last; ++j) line.width += items_[j].x;
    if (line.last > line.first) line.width -= items_[line.first].kern;  // nothing to kern against at a line start
  }
}

void TextLayout::layout(std::string_view text, const TextStyle& style, Vec2 boxSize, std::vector<PlacedGlyph>& out) {
  out.clear();
  lineCount_ = 0;
  if (!glyphs_.ready() || !(style.pixelSize > 0)) return;
  const float k = style.pixelSize / GlyphAtlas::kBakeEmPixels;
  shape(text, style.face);
  // A box with no positive width turns wrapping off; only newlines break then.
  breakLines(boxSize.x > 0 ? boxSize.x / k : std::numeric_limits<float>::infinity());
  lineCount_ = static_cast<int>(lines_.size());

  const float lineHeight = glyphs_.lineHeight(style.face) * k;
  const float blockHeight = lineHeight * static_cast<float>(lines_.size());
  float top = 0;
  // A block taller than its box gets a negative top: 120 in a box of 100 starts at -10 in the
  // middle, at -20 for bottom.
  if (style.alignment.vertical == VerticalAlign::middle) top = (boxSize.y - blockHeight) / 2;
  if (style.alignment.vertical == VerticalAlign::bottom) top = boxSize.y - blockHeight;
  for (size_t l = 0; l < lines_.size(); ++l) {
    const Line& line = lines_[l];
    const float lineWidth = line.width * k;
    float pen = 0;
    if (style.alignment.horizontal == HorizontalAlign::center) pen = (boxSize.x - lineWidth) / 2;
    if (style.alignment.horizontal == HorizontalAlign::right) pen = boxSize.x - lineWidth;
    const float baseline = top + lineHeight * static_cast<float>(l) + glyphs_.ascent(style.face) * k;
    for (size_t j = line.first; j < line.last; ++j) {
      const Item& item = items_[j];
      const float kern = j > line.first ? item.kern * k : 0;
      pen += kern;
      if (item.glyph && item.glyph->hasBitmap) {
        const Glyph& g = *item.glyph;
        const Rect quad{pen + g.xOffset * k, baseline + g.yOffset * k, static_cast<float>(g.region.width) * k,
                        static_cast<float>(g.region.height) * k};
        out.push_back({quad, g.region, item.codepoint});
      }
      pen += (item.x - item.kern) * k;
    }
  }
}

}  // namespace ww
