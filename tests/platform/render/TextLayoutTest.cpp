// Text on the system's DejaVu fonts: Latin-1 glyphs baked up front and
// Latin Extended-A ones on first use, for both faces, zero-width spaces that
// take no room, wrapping at spaces, the alignments, the substitute for
// missing characters, and bad UTF-8 that still draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/FontFiles.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

namespace ww {
namespace {

// The atlas and its glyphs are shared by the whole suite, so the fonts load once and glyphs baked
// by one test are still there for the next.
class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    atlas = new AtlasImage(2048, 1024);
    glyphs = new GlyphAtlas(*atlas);
    loaded = glyphs->load(FontFiles::regular(), FontFiles::bold());
  }
  static void TearDownTestSuite() {
    // The glyphs were built on the atlas by reference, so they go first.
    delete glyphs;
    delete atlas;
  }
  // A fatal failure here keeps the test body from running, so no test uses glyphs that did not
  // load.
  void SetUp() override { ASSERT_TRUE(loaded) << "DejaVu Sans is needed (fonts-dejavu-core)"; }

  // Each call lays out with a fresh TextLayout and overwrites lines, so a test must check lines
  // before it calls again. The tests pass a {0, 0} box to get one unwrapped line.
  std::vector<PlacedGlyph> lay(std::string_view text, Vec2 box, TextAlignment alignment = {},
                               FontFace face = FontFace::regular, float size = 36) {
    TextLayout layout(*glyphs);
    std::vector<PlacedGlyph> out;
    layout.layout(text, {face, size, alignment}, box, out);
    lines = layout.lastLineCount();
    return out;
  }
  // The edges come from the drawn quads, not from the pen's advance. With no glyphs the start
  // value of 1e9 comes back, so callers need text that draws something.
  static float left(const std::vector<PlacedGlyph>& g) {
    float x = 1e9f;
    for (const PlacedGlyph& p : g) x = std::min(x, p.quad.x);
    return x;
  }
  static float right(const std::vector<PlacedGlyph>& g) {
    float x = -1e9f;
    for (const PlacedGlyph& p : g) x = std::max(x, p.quad.right());
    return x;
  }

  static AtlasImage* atlas;
  static GlyphAtlas* glyphs;
  static bool loaded;
  int lines = 0;
};

AtlasImage* TextLayoutTest::atlas = nullptr;
GlyphAtlas* TextLayoutTest::glyphs = nullptr;
bool TextLayoutTest::loaded = false;

TEST_F(TextLayoutTest, AccentedLettersOfBothFacesHaveGlyphs) {
  // The last three letters, ł, Ő and ſ, are Latin Extended-A and so are baked on first use; the
  // others are Latin-1.
  for (FontFace face : {FontFace::regular, FontFace::bold})
    for (char32_t c : {U'é', U'ã', U'ç', U'í', U'ú', U'Ç', U'õ', U'ñ', U'ß', U'ł', U'Ő', U'ſ'}) {
      const Glyph* g = glyphs->glyph(face, c);
      ASSERT_NE(g, nullptr) << static_cast<uint32_t>(c);
      EXPECT_TRUE(g->hasBitmap) << static_cast<uint32_t>(c);
      EXPECT_GT(g->advance, 0) << static_cast<uint32_t>(c);
    }
  // "ã" reaches above "a": the tilde is drawn, not dropped.
  const Glyph* plain = glyphs->glyph(FontFace::regular, U'a');
  const Glyph* tilde = glyphs->glyph(FontFace::regular, U'ã');
  // yOffset grows downwards, so a higher top is a smaller value.
  EXPECT_LT(tilde->yOffset, plain->yOffset - 4);
}

TEST_F(TextLayoutTest, ZeroWidthSpacesDrawNothingAndTakeNoRoom) {
  const auto plain = lay("ab", {0, 0});
  // The second mark ends the text, so a trailing one is covered too. A size of 2 shows that
  // neither mark leaves an entry, and b must stand where it does without them.
  const auto marked = lay("a\u200Bb\u200B", {0, 0});
  ASSERT_EQ(plain.size(), 2u);
  ASSERT_EQ(marked.size(), 2u);
  EXPECT_EQ(marked[1].codepoint, U'b');
  EXPECT_NEAR(marked[1].quad.x, plain[1].quad.x, 0.01f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesToTheRectWidth) {
  const auto oneLine = lay("the quick brown fox jumps", {0, 0});
  EXPECT_EQ(lines, 1);
  // The wrapping width is taken from the measured line, so the test does not depend on the font's
  // exact metrics. Two lines of 0.45 hold just 0.9 of the text, hence at least three.
  const float width = right(oneLine) - left(oneLine);
  const auto wrapped = lay("the quick brown fox jumps", {width * 0.45f, 300});
  EXPECT_GE(lines, 3);
  // A quad may reach past its glyph's ink by the atlas padding, so the limit allows for that.
  for (const PlacedGlyph& g : wrapped) EXPECT_LE(g.quad.right(), width * 0.45f + GlyphAtlas::kPadding * 2);
  lay("one\ntwo\n\nfour", {1000, 500});
  EXPECT_EQ(lines, 4) << "newlines break, an empty line counts";
  lay("unbreakable_word_longer_than_the_box", {50, 100});
  EXPECT_EQ(lines, 1) << "a word wider than the rect overflows on its own line";
}

TEST_F(TextLayoutTest, AlignsEachLineAndTheBlock) {
  const Vec2 box(600, 300);
  const auto l = lay("Hi", box, {HorizontalAlign::left, VerticalAlign::top});
  const auto c = lay("Hi", box, {HorizontalAlign::center, VerticalAlign::middle});
  const auto r = lay("Hi", box, {HorizontalAlign::right, VerticalAlign::bottom});
  const float textWidth = right(l) - left(l);
  EXPECT_LT(left(l), 6.0f);
  EXPECT_NEAR((left(c) + right(c)) / 2, box.x / 2, 4.0f);
  EXPECT_NEAR(right(r), box.x, 6.0f);
  // Alignment may shift the text but not stretch it.
  EXPECT_NEAR(right(c) - left(c), textWidth, 0.01f);
  EXPECT_LT(l[0].quad.y, c[0].quad.y);
  EXPECT_LT(c[0].quad.y, r[0].quad.y);
  // Middle lies halfway between top and bottom, so the two steps down must be equal.
  EXPECT_NEAR(c[0].quad.y - l[0].quad.y, r[0].quad.y - c[0].quad.y, 1.0f);
}

TEST_F(TextLayoutTest, ScalesWithSizeAndBoldIsWider) {
  const auto small = lay("Whirlwind", {0, 0}, {}, FontFace::regular, 20);
  const auto big = lay("Whirlwind", {0, 0}, {}, FontFace::regular, 40);
  // Doubling the size from 20 to 40 should double the width; the tolerance leaves room for the
  // parts of a quad that do not scale exactly.
  EXPECT_NEAR((right(big) - left(big)) / (right(small) - left(small)), 2.0f, 0.1f);
  const auto bold = lay("Whirlwind", {0, 0}, {}, FontFace::bold, 40);
  EXPECT_GT(right(bold) - left(bold), right(big) - left(big));
}

TEST_F(TextLayoutTest, MissingCharactersAndBadBytesStillDraw) {
  const auto substituted = lay("a\u4E2Db", {0, 0});  // a CJK character the font lacks
  ASSERT_EQ(substituted.size(), 3u);
  EXPECT_EQ(substituted[1].codepoint, U'?');
  // The byte C3 announces a two-byte character, but "(" cannot continue it: C3 alone is replaced
  // and "(" is still drawn.
  const auto broken = lay("a\xC3(b\xE2\x82", {0, 0});
  EXPECT_EQ(broken.size(), 6u);  // a, a replacement, (, b, and one replacement per byte of the cut-off tail
}

TEST(Utf8, DecodesAndReplacesMalformedSequences) {
  // The first case runs through characters of one, two, three and four bytes in a row; the rest
  // are malformed and expect one U+FFFD for each bad byte.
  const struct {
    const char* bytes;
    std::u32string expected;
  } cases[] = {
      {"a\xC3\xA7\xE2\x80\x8B\xF0\x9F\x98\x80", U"a\u00E7\u200B\U0001F600"},
      {"\x80z", U"\uFFFDz"},              // stray continuation byte
      {"\xC0\xAF", U"\uFFFD\uFFFD"},      // overlong slash
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xE2\x82", U"\uFFFD\uFFFD"},      // cut short
  };
  for (const auto& c : cases) {
    std::u32string decoded;
    const std::string_view text(c.bytes);
    // next moves at forward itself, and the loop ends because it does so on bad bytes too. For E2
    // 82 the first call replaces E2 and steps one byte, then the second replaces the stray 82.
    for (size_t at = 0; at < text.size();) decoded += Utf8::next(text, at);
    EXPECT_EQ(decoded, c.expected) << c.bytes;
  }
}

}  // namespace
}  // namespace ww
