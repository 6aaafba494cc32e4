// The glyph atlas bakes Latin-1's fields a few at a time or when first asked
// for; either way each field lands in the place it was given at load, so the
// atlas ends the same whatever the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/AtlasImage.h"
#include "platform/render/FontFiles.h"
#include "platform/render/GlyphAtlas.h"

namespace ww {
namespace {

constexpr int kAtlasWidth = 2048, kAtlasHeight = 1024;

bool blank(const AtlasImage& atlas, const AtlasRegion& region) {
  for (int y = region.y; y < region.y + region.height; ++y)
    for (int x = region.x; x < region.x + region.width; ++x)
      if (atlas.pixels()[static_cast<size_t>(y) * atlas.width() + x] != 0) return false;
  return true;
}

class GlyphAtlasTest : public testing::Test {
 protected:
  void SetUp() override {
    if (FontFiles::regular().empty()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    ASSERT_TRUE(glyphs.load(FontFiles::regular(), FontFiles::bold()));
  }
  AtlasImage atlas{kAtlasWidth, kAtlasHeight};
  GlyphAtlas glyphs{atlas};
};

TEST_F(GlyphAtlasTest, AGlyphIsBakedWhenAskedForAndTheRestAhead) {
  const Glyph* asked = glyphs.glyph(FontFace::bold, U'W');
  ASSERT_NE(asked, nullptr);
  ASSERT_TRUE(asked->hasBitmap);
  EXPECT_FALSE(blank(atlas, asked->region));
  const size_t waiting = glyphs.bakeAhead(0);
  EXPECT_GT(waiting, 300u) << "two faces of Latin-1 wait, less the one asked for";
  EXPECT_EQ(glyphs.bakeAhead(16), waiting - 16);
  EXPECT_EQ(glyphs.bakeAhead(waiting), 0u);
  const Glyph* space = glyphs.glyph(FontFace::regular, U' ');
  ASSERT_NE(space, nullptr);
  EXPECT_FALSE(space->hasBitmap);
  EXPECT_GT(space->advance, 0.0f);
  for (char32_t c : {U'a', U'Z', U'\u00e7', U'\u00e3'}) {
    const Glyph* glyph = glyphs.glyph(FontFace::regular, c);
    ASSERT_NE(glyph, nullptr);
    EXPECT_FALSE(blank(atlas, glyph->region)) << static_cast<int>(c);
  }
}

TEST_F(GlyphAtlasTest, TheAtlasEndsTheSameWhateverOrderTheFieldsAreBakedIn) {
  AtlasImage aheadOnly(kAtlasWidth, kAtlasHeight);
  GlyphAtlas reference(aheadOnly);
  ASSERT_TRUE(reference.load(FontFiles::regular(), FontFiles::bold()));
  EXPECT_EQ(reference.bakeAhead(1000), 0u);
  for (char32_t c = 0xFF; c >= 0x20; --c) {  // asked for back to front, both faces, then the rest ahead
    const Glyph* mine = glyphs.glyph(FontFace::bold, c);
    const Glyph* theirs = reference.glyph(FontFace::bold, c);
    ASSERT_EQ(mine == nullptr, theirs == nullptr) << static_cast<int>(c);
    if (mine) {
      EXPECT_EQ(mine->region.x, theirs->region.x) << static_cast<int>(c);
    }
    if (c % 3 == 0) glyphs.glyph(FontFace::regular, c);
  }
  EXPECT_EQ(glyphs.bakeAhead(1000), 0u);
  EXPECT_TRUE(atlas.pixels() == aheadOnly.pixels());
}

}  // namespace
}  // namespace ww
