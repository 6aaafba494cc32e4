// Baking with stb_truetype's distance-field rasteriser. This file holds the
// one copy of the stb_truetype implementation in the program.
#include "platform/render/GlyphAtlas.h"

#include <bitset>
#include <fstream>
#include <vector>

#include "platform/core/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace ww {

// Supplies glyph metrics and distance fields for a regular and a bold face, drawing into an atlas
// it only refers to, which must outlive it. Work is split because baking is the slow part: load()
// gives the Latin-1 glyphs their metrics and atlas regions, and bakeAhead() fills those regions a
// few at a time. glyph() bakes a field at once if it is asked for before its turn, and places and
// bakes other code points on first use. The unbaked bits are what keeps the two paths from baking
// a field twice.
struct GlyphAtlas::Face {
  std::vector<unsigned char> data;
  // Keeps a pointer into data, so those bytes must stay put and unchanged for as long as the face
  // is used.
  stbtt_fontinfo info{};
  float scale = 1;
  float ascent = 0, descent = 0, lineGap = 0;
  // glyph() hands out pointers to these entries; an unordered_map keeps them valid when it grows.
  std::unordered_map<char32_t, Glyph> glyphs;
  std::vector<char32_t> placed;  // Latin-1 glyphs with a bitmap, in placing order
  size_t nextToBake = 0;         // placed[0, nextToBake) are baked
  std::bitset<256> unbaked;      // placed, field not baked yet
};

namespace {

constexpr unsigned char kOnEdge = 128;
// The last code point can't pass 0xFF unless Face::unbaked grows too: a bitset of 256 throws on a
// higher index.
constexpr char32_t kFirstPrebaked = 0x20, kLastPrebaked = 0xFF;

// In one read: a byte at a time through the stream took 60 ms in the browser.
std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<unsigned char> bytes(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return {};
  return bytes;
}

}  // namespace

GlyphAtlas::GlyphAtlas(AtlasImage& atlas) : atlas_(atlas) {}
GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::load(const std::string& regularPath, const std::string& boldPath) {
  auto open = [](const std::string& path) -> std::unique_ptr<Face> {
    if (path.empty()) return nullptr;
    auto face = std::make_unique<Face>();
    face->data = readFile(path);
    if (face->data.empty()) return nullptr;
    const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) return nullptr;
    face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, kBakeEmPixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    face->ascent = static_cast<float>(ascent) * face->scale;
    // The font gives descent as a negative number below the baseline; it is stored as a positive
    // distance so lineHeight() can add it. At scale 0.02, ascent 1900, descent -480 and gap 0
    // become 38, 9.6 and 0, a line of 47.6.
    face->descent = static_cast<float>(-descent) * face->scale;
    face->lineGap = static_cast<float>(gap) * face->scale;
    return face;
  };
  faces_[0] = open(regularPath);
  if (!faces_[0]) {
    log::error("no usable UI font at '" + regularPath + "': text will not be drawn");
    return false;
  }
  faces_[1] = open(boldPath);
  if (!faces_[1] && !boldPath.empty()) log::warning("bold UI font unusable at '" + boldPath + "'; using regular");
  // The regular face goes first, so it gets atlas space before bold does. Glyphs without a bitmap,
  // such as the space, keep their metrics but are not queued for baking.
  for (auto& f : faces_)
    if (f)
      for (char32_t c = kFirstPrebaked; c <= kLastPrebaked; ++c)
        if (const Glyph* placed = place(*f, c); placed && placed->hasBitmap) {
          f->placed.push_back(c);
          f->unbaked.set(c);
        }
  return true;
}

// A glyph's metrics and its region in the atlas, the size of the distance
// field stb_truetype bakes for it (the outline's box at the bake scale, the
// padding round it); null when the font lacks the code point.
const Glyph* GlyphAtlas::place(Face& f, char32_t codepoint) {
  const int index = stbtt_FindGlyphIndex(&f.info, static_cast<int>(codepoint));
  if (index == 0) return nullptr;
  Glyph glyph;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&f.info, index, &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * f.scale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBoxSubpixel(&f.info, index, f.scale, f.scale, 0.0f, 0.0f, &x0, &y0, &x1, &y1);
  if (x0 != x1 && y0 != y1) {
    // The region must match the field baked later. If the padding were 4, a box from x 2 to 22 and
    // y -30 to 0 would take 28 by 38 texels, with offsets -2 and -34.
    const int width = x1 - x0 + 2 * kPadding, height = y1 - y0 + 2 * kPadding;
    if (std::optional<AtlasRegion> region = atlas_.allocate(width, height)) {
      glyph.hasBitmap = true;
      glyph.region = *region;
      glyph.xOffset = static_cast<float>(x0 - kPadding);
      glyph.yOffset = static_cast<float>(y0 - kPadding);
    } else {
      // The entry is still stored with its advance, so the text keeps its spacing, and later
      // requests find it without trying the atlas again.
      log::warning("UI atlas is full; a glyph is drawn blank");
    }
  }
  return &(f.glyphs[codepoint] = glyph);
}

void GlyphAtlas::bakeField(Face& f, char32_t codepoint) {
  // Cleared before baking, so a glyph that yields no field is not tried again and waiting() can
  // still reach zero. Code points from 256 up have no bit, and reset() would throw on them.
  if (codepoint < f.unbaked.size()) f.unbaked.reset(codepoint);
  const Glyph& glyph = f.glyphs[codepoint];
  const int index = stbtt_FindGlyphIndex(&f.info, static_cast<int>(codepoint));
  int width = 0, height = 0, xoff = 0, yoff = 0;
  // Makes the field fall from 128 on the outline to 0 at kPadding pixels outside it, the edge of
  // the region.
  const float distanceScale = static_cast<float>(kOnEdge) / kPadding;
  unsigned char* field =
      stbtt_GetGlyphSDF(&f.info, f.scale, index, kPadding, kOnEdge, distanceScale, &width, &height, &xoff, &yoff);
  if (!field) return;
  atlas_.write(glyph.region, field, width, height);
  stbtt_FreeSDF(field, nullptr);
}

// The count is shared by both faces, regular first, and only fields baked here use it up. With a
// count of 2 and A (already baked), B and C next in line, A is passed over, B and C are baked, and
// the next call starts after C.
size_t GlyphAtlas::bakeAhead(size_t count) {
  for (auto& f : faces_) {
    for (; f && count > 0 && f->nextToBake < f->placed.size(); ++f->nextToBake) {
      const char32_t codepoint = f->placed[f->nextToBake];
      if (!f->unbaked.test(codepoint)) continue;  // asked for before its turn
      bakeField(*f, codepoint);
      --count;
    }
  }
  return waiting();
}

// Counts the bits rather than what lies beyond nextToBake, since glyph() may have baked some of
// those already.
size_t GlyphAtlas::waiting() const {
  size_t count = 0;
  for (const auto& f : faces_)
    if (f) count += f->unbaked.count();
  return count;
}

// A missing bold face falls back to regular, so null means that there is no regular face either.
GlyphAtlas::Face* GlyphAtlas::face(FontFace which) const {
  Face* chosen = faces_[static_cast<int>(which)].get();
  return chosen ? chosen : faces_[0].get();
}

bool GlyphAtlas::covers(FontFace which, char32_t codepoint) const {
  const Face* f = face(which);
  return f && stbtt_FindGlyphIndex(&f->info, static_cast<int>(codepoint)) != 0;
}

// Placed and its field baked at once, for a code point outside Latin-1.
const Glyph* GlyphAtlas::bake(Face& f, char32_t codepoint) {
  const Glyph* glyph = place(f, codepoint);
  if (glyph && glyph->hasBitmap) bakeField(f, codepoint);
  return glyph;
}

const Glyph* GlyphAtlas::glyph(FontFace which, char32_t codepoint) {
  Face* f = face(which);
  if (!f) return nullptr;
  auto found = f->glyphs.find(codepoint);
  if (found != f->glyphs.end()) {
    // prebaked() has to be asked first, as test() throws for a code point of 256 or more.
    if (prebaked(codepoint) && f->unbaked.test(codepoint)) bakeField(*f, codepoint);  // before its turn
    return &found->second;
  }
  if (prebaked(codepoint)) return nullptr;  // tried at load: the font lacks it
  // A code point the font lacks gets no entry here, so each request for it looks in the font
  // again.
  return bake(*f, codepoint);
}

float GlyphAtlas::kerning(FontFace which, char32_t left, char32_t right) const {
  const Face* f = face(which);
  if (!f) return 0;
  // The font's kerning is in its own units; the scale turns it into pixels at the bake size, like
  // the advances.
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&f->info, static_cast<int>(left), static_cast<int>(right))) *
         f->scale;
}

float GlyphAtlas::ascent(FontFace which) const { return face(which) ? face(which)->ascent : 0; }
float GlyphAtlas::descent(FontFace which) const { return face(which) ? face(which)->descent : 0; }
float GlyphAtlas::lineHeight(FontFace which) const {
  const Face* f = face(which);
  return f ? f->ascent + f->descent + f->lineGap : 0;
}

}  // namespace ww
