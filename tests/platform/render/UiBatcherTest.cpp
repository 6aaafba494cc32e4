// The UI's triangles from the widget draw list: one shape per visible
// image, icons for the sprites the scene's table names (in their own colour
// unless tinted),
// panel alpha and button tints multiplied in, fills that cut the shape,
// labels laid out once until they change, and the joystick on top.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Joystick.h"
#include "platform/render/FontFiles.h"
#include "platform/render/UiBatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"

namespace ww {
namespace {

// Drives the widget tree, the draw list and the batcher together, then reads the resulting
// vertices by index. Tests place widgets under one canvas, change them and call build(), which
// walks the engine into the draw list and turns that list into the batch. A shape drawn whole
// takes two triangles, or six vertices, so in small scenes indexes 0, 6 and 12 are where the first
// three shapes start. The atlas, glyphs and icons are shared by the suite, while the engine,
// batcher and batch are new for each test.
class UiBatcherTest : public ::testing::Test {
 protected:
  // Baking the fonts takes a while, so the atlas is shared by the whole suite.
  static void SetUpTestSuite() {
    // Glyphs and icons go into this one atlas, so it has to exist before either of them.
    atlas = new AtlasImage(2048, 1024);
    glyphs = new GlyphAtlas(*atlas);
    glyphs->load(FontFiles::regular(), FontFiles::bold());
    icons = new IconAtlas(*atlas);
  }
  static void TearDownTestSuite() {
    // Taken down in reverse order, because the icons and glyphs were both built on the atlas.
    delete icons;
    delete glyphs;
    delete atlas;
  }

  // Dereferences the suite's shared pointers, which works because the test framework runs
  // SetUpTestSuite before it constructs the first fixture.
  UiBatcherTest() : batcher(*atlas, *glyphs, *icons) {
    spriteIcons.name("icon_moeda", "coin");
    engine.setService<SpriteIcons>(&spriteIcons);
    GameObject& root = engine.createObject("canvas");
    root.addComponent<Canvas>().setScreenSize(1280, 720);
    canvas = &root;
  }

  // Anchor and pivot are both zero, so the rect's x and y serve directly as the offset from the
  // parent's corner. Without a parent the widget goes on the canvas.
  GameObject& widget(const char* name, Rect rect, GameObject* parent = nullptr) {
    GameObject& object = engine.createObject(name, parent ? parent : canvas);
    RectLayout& layout = object.addComponent<RectLayout>();
    layout.setAnchor({0, 0});
    layout.setPivot({0, 0});
    layout.setOffset({rect.x, rect.y});
    layout.setSize({rect.width, rect.height});
    return object;
  }

  // Returns the fixture's own batch, so the next build() changes what an earlier reference shows.
  // The list must be rebuilt first, or the batcher would work from the widgets as they were before
  // the change.
  const UiBatch& build() {
    list.rebuild(engine);
    batcher.build(list, batch);
    return batch;
  }
  const UiVertex& vertex(size_t i) const { return batch.vertices().at(i); }

  static AtlasImage* atlas;
  static GlyphAtlas* glyphs;
  static IconAtlas* icons;
  // Declared before the engine, which is handed a pointer to it, so it is destroyed after the
  // engine.
  SpriteIcons spriteIcons;
  Engine engine;
  UiBatcher batcher;
  UiDrawList list;
  UiBatch batch;
  GameObject* canvas = nullptr;
};

AtlasImage* UiBatcherTest::atlas = nullptr;
GlyphAtlas* UiBatcherTest::glyphs = nullptr;
IconAtlas* UiBatcherTest::icons = nullptr;

TEST_F(UiBatcherTest, PlainImagesIconsAndRoundedRectsInDrawOrder) {
  // Small enough to draw whole (see LargeFlatShapesShadeOnlyTheirRim).
  widget("plain", {10, 10, 60, 40}).addComponent<Image>().setColor({0, 1, 0, 1});
  Image& coin = widget("coin", {200, 10, 60, 40}).addComponent<Image>();
  coin.setSprite("icon_moeda");
  Image& card = widget("card", {400, 10, 60, 40}).addComponent<Image>();
  card.setSprite("coin_card");  // not in the table: no picture is guessed from its words
  widget("hidden", {600, 10, 60, 40}).addComponent<Image>().setEnabled(false);
  build();
  // Three shown images at two triangles each; the disabled one adds none. This is an ASSERT
  // because the checks below read up to vertex 12.
  ASSERT_EQ(batch.triangleCount(), 6u);
  EXPECT_EQ(vertex(0).mode, UiPaint::kFlat);
  EXPECT_EQ(vertex(0).shape.z, 0) << "a plain image has square corners";
  EXPECT_EQ(vertex(0).color[1], 255);
  EXPECT_EQ(vertex(6).mode, UiPaint::kSampled);
  EXPECT_EQ(vertex(6).color[0], 255) << "a white-tinted coin takes its gold";
  EXPECT_LT(vertex(6).color[2], 128);
  // The first two vertices span the icon's top edge. In a 60 by 40 rect the icon takes the shorter
  // side, so it is 40 wide.
  EXPECT_NEAR(vertex(7).position.x - vertex(6).position.x, 40, 0.01f) << "icons keep a square inside their rect";
  EXPECT_EQ(vertex(12).mode, UiPaint::kFlat);
  EXPECT_GT(vertex(12).shape.z, 0) << "an unknown sprite is a rounded rect";

  // Only the tint changes, so the icon stays at vertex 6. Its red drops from 255 to 0 because the
  // tint replaces the icon's own colour instead of multiplying it.
  coin.setColor({0, 0, 1, 1});
  build();
  EXPECT_EQ(vertex(6).color[0], 0) << "a tinted icon takes the tint";
  EXPECT_EQ(vertex(6).color[2], 255);
}

// A large flat shape drawn whole goes as its rim (shaded with the whole
// shape's corners and edge, as before) and a solid inside, together
// covering the rect exactly once; rings, partial fills and small shapes
// stay whole. The runs follow the vertices in order, one mode each.
TEST_F(UiBatcherTest, LargeFlatShapesShadeOnlyTheirRim) {
  struct Case {
    const char* sprite;  // "" a plain image (square corners), else an unknown sprite (rounded)
    Rect rect;
    float fill;
    bool split;
  };
  // The first two cases differ in corner style, the third in fill and the last in size, so each
  // reason for staying whole is tried apart from the other.
  const Case cases[] = {
      {"", {100, 100, 400, 200}, 1, true},
      {"panel", {100, 100, 400, 200}, 1, true},
      {"panel", {100, 100, 400, 200}, 0.5f, false},
      {"panel", {100, 100, 60, 40}, 1, false},
  };
  for (const Case& c : cases) {
    Image& image = widget("shape", c.rect).addComponent<Image>();
    image.setSprite(c.sprite);
    image.setFillMethod(FillMethod::vertical);
    image.setFillAmount(c.fill);
    build();
    double area = 0;
    size_t solid = 0;
    for (size_t i = 0; i + 2 < batch.vertices().size(); i += 3) {
      const Vec2 a = vertex(i).position, b = vertex(i + 1).position, d = vertex(i + 2).position;
      // Half the cross product of two edges is the triangle's area. Summed over the pieces it must
      // equal the filled part of the rect, so a gap or an overlap shifts it: 400 x 200 gives
      // 80000, and half filled 40000.
      area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
      EXPECT_EQ(vertex(i).shape.x, c.rect.width / 2) << c.sprite << ": every piece shades as the whole shape";
      if (vertex(i).mode != UiPaint::kSolid) continue;
      ++solid;
      // Solid pieces must stay clear of the corner radius, and of at least half a unit where the
      // corners are square. For the plain shape at x = 100 that means no solid vertex left of
      // 100.5.
      const float inset = std::max(vertex(i).shape.z, 0.5f);
      for (size_t j = i; j < i + 3; ++j) {
        EXPECT_GE(vertex(j).position.x, c.rect.x + inset - 1e-3f);
        EXPECT_LE(vertex(j).position.y, c.rect.bottom() - inset + 1e-3f);
      }
    }
    EXPECT_NEAR(area, c.rect.width * c.rect.height * c.fill, 0.5) << c.sprite << " fill " << c.fill;
    EXPECT_EQ(solid > 0, c.split) << c.sprite << " " << c.rect.width << " fill " << c.fill;
    // Holds where the next run has to start. Runs must join without gaps, neighbours must differ
    // in mode (equal ones belong in one run), and the last must end at the vertex count.
    size_t next = 0;
    for (size_t r = 0; r < batch.runs().size(); ++r) {
      const UiRun& run = batch.runs()[r];
      EXPECT_EQ(run.first, next);
      if (r > 0) {
        EXPECT_NE(run.mode, batch.runs()[r - 1].mode);
      }
      for (size_t v = run.first; v < run.first + run.count; ++v) EXPECT_EQ(vertex(v).mode, run.mode);
      next = run.first + run.count;
    }
    EXPECT_EQ(next, batch.vertices().size());
    // Switched off so that the next case finds only its own shape in the batch.
    image.gameObject().setActive(false);
  }
}

TEST_F(UiBatcherTest, PanelAlphaAndButtonTintMultiplyIn) {
  GameObject& group = widget("group", {0, 0, 500, 500});
  group.addComponent<Panel>().setAlpha(0.5f);
  GameObject& object = widget("button", {10, 10, 100, 40}, &group);
  object.addComponent<Image>().setColor({1, 1, 1, 1});
  Button& button = object.addComponent<Button>();
  // The checks below show the third tint applied while pressed and the fourth while not
  // interactable.
  button.setTints({1, 1, 1, 1}, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 0.4f});
  build();
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(vertex(0).color[3], 128);
  button.setPressed(true);
  build();
  EXPECT_EQ(vertex(0).color[0], 128);
  // Released before it is disabled, so the alpha below comes from the disabled tint: 0.4 x 0.5 x
  // 255 = 51.
  button.setPressed(false);
  button.setInteractable(false);
  build();
  EXPECT_EQ(vertex(0).color[3], 51);  // 0.4 of the panel's 0.5
  // Shapes with no alpha left are dropped from the batch, not drawn transparent.
  group.getComponent<Panel>()->setAlpha(0);
  build();
  EXPECT_EQ(batch.triangleCount(), 0u);
}

TEST_F(UiBatcherTest, FillsCutTheShapeButKeepItsFrame) {
  Image& bar = widget("bar", {100, 100, 200, 20}).addComponent<Image>();
  bar.setSprite("bar");
  bar.setFillMethod(FillMethod::horizontal);
  bar.setFillAmount(0.25f);
  build();
  ASSERT_EQ(batch.triangleCount(), 2u);
  float right = 0;
  for (const UiVertex& v : batch.vertices()) right = std::max(right, v.position.x);
  // The bar runs from x = 100 to 300, and a quarter of its 200 is 50, so the cut falls at 150. The
  // shape's half width below stays 100, that of the uncut bar.
  EXPECT_NEAR(right, 150, 0.01f);
  EXPECT_EQ(vertex(0).shape.x, 100) << "rounded corners still follow the whole bar";
  bar.setFillAmount(0);
  build();
  EXPECT_EQ(batch.triangleCount(), 0u);
}

TEST_F(UiBatcherTest, LabelsDrawTheirGlyphsAndAreLaidOutOnlyWhenChanged) {
  ASSERT_TRUE(glyphs->ready());
  Text& label = widget("label", {20, 20, 400, 60}).addComponent<Text>();
  label.setText("Olá\u200B!");
  label.setColor({1, 1, 0, 1});
  build();
  EXPECT_EQ(batch.triangleCount(), 8u);  // O, l, á, ! (the zero-width space draws nothing)
  EXPECT_EQ(vertex(0).mode, UiPaint::kSampledWithHalo) << "light text gets a halo";
  EXPECT_EQ(vertex(0).color[2], 0);
  // Taken after the first build, so the two unchanged builds that follow must add nothing to it.
  const size_t layouts = batcher.layoutsDone();
  build();
  build();
  EXPECT_EQ(batcher.layoutsDone(), layouts);
  label.setText("Olá!!");
  build();
  EXPECT_EQ(batcher.layoutsDone(), layouts + 1);
  EXPECT_EQ(batch.triangleCount(), 10u);
  // Halo or no halo is chosen from the colour at build time, so the mode can change while the laid
  // out glyphs are reused.
  label.setColor({0.1f, 0.1f, 0.2f, 1});
  build();
  EXPECT_EQ(vertex(0).mode, UiPaint::kSampled) << "dark text needs none";
  EXPECT_EQ(batcher.layoutsDone(), layouts + 1) << "a colour change keeps the layout";
  label.gameObject().setActive(false);
  build();
  EXPECT_EQ(batcher.cachedLabels(), 0u) << "labels no longer drawn are forgotten";
}

TEST_F(UiBatcherTest, JoystickShowsOnlyWhileHeld) {
  Joystick stick;
  // The joystick is added to whatever the batch already holds, so this test empties it itself
  // instead of going through build().
  batch.clear();
  batcher.addJoystick(stick, batch);
  EXPECT_EQ(batch.triangleCount(), 0u);
  stick.pointerDown(1, {300, 400});
  stick.pointerMove(1, {340, 400});
  batcher.addJoystick(stick, batch);
  ASSERT_EQ(batch.triangleCount(), 6u);  // base, ring, knob
  EXPECT_GT(batch.vertices()[6].shape.w, 0) << "the middle shape is the ring";
  const UiVertex& knobCorner = batch.vertices()[12];
  // The corner's x plus the half width in shape.x gives the knob's centre, which has followed the
  // pointer from 300 to 340.
  EXPECT_NEAR(knobCorner.position.x + knobCorner.shape.x, 340, 0.01f);
}

}  // namespace
}  // namespace ww
