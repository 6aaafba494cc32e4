// Canvas scaling and rect resolution: corner, centre and stretch anchors on
// wide, 4:3 and tall screens, nesting, and the draw order the drawer reads.
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiDrawList.h"

namespace ww::test {
namespace {

// Resolves anchored rects on several screen sizes and flattens widget trees into draw lists,
// comparing both with worked numbers. The placements give anchorMin, anchorMax, pivot, size and
// offset in unscaled units, with y growing downwards. Layout tests place widgets through the
// fixture, set the canvas's screen size and read screenRect(). Draw-order tests build small trees
// over one or more canvases and call rebuild() after each change before they read the nodes again.
const Placement kTopLeftButton{{0, 0}, {0, 0}, {0, 0}, {200, 80}, {20, 20}};
// The offset moves the pivot, here the bottom-right corner, away from the anchor. At 1280x720 the
// right edge is 1280 - 20 = 1260 and the left 1260 - 200 = 1060; the top is 720 - 20 - 80 = 620.
const Placement kBottomRightButton{{1, 1}, {1, 1}, {1, 1}, {200, 80}, {-20, -20}};
// With split anchors the size is added to the span between them, so a negative size insets: 1280 -
// 40 = 1240 wide. The centre pivot shares the 40 equally, 20 on each side.
const Placement kInsetPanel{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}};
// Split anchors in x only: the width is the full span plus 0, while y has no span and takes the
// height of 60 as it is.
const Placement kTopBar{{0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 0}};
const Placement kCentred{};

using RectLayoutTest = UiFixture;

// The expected scale is the width ratio to the power (1 - match) times the height ratio to the
// power match, against 1280x720. For 1024x768 at 0.5 that is sqrt(0.8 * 1.0667), about 0.924; a
// plain average would give 0.933 and fail the tolerance.
TEST_F(RectLayoutTest, ScaleFactorBlendsWidthAndHeightMatch) {
  struct Case {
    float width, height, match, scale;
  };
  const Case cases[] = {
      {1280, 720, 0.0f, 1.0f},    {1280, 720, 1.0f, 1.0f},   {1920, 1080, 0.5f, 1.5f},
      {1024, 768, 0.0f, 0.8f},    {1024, 768, 1.0f, 768.0f / 720.0f},
      {1024, 768, 0.5f, std::sqrt(0.8f * 768.0f / 720.0f)},
      {2400, 1080, 0.0f, 1.875f}, {2400, 1080, 1.0f, 1.5f},  {2400, 1080, 7.0f, 1.5f},  // match clamps to 1
      {0, 720, 0.5f, 1.0f},  // a minimised window must not yield inf or NaN
  };
  for (const Case& c : cases) {
    canvas.setMatchWidthOrHeight(c.match);
    canvas.setScreenSize(c.width, c.height);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
  }
}

TEST_F(RectLayoutTest, AnchorsResolveExactlyAtTheReferenceResolution) {
  struct Case {
    const char* name;
    Placement place;
    Rect expected;
  };
  // No screen size is set here, so the canvas's initial one has to give 1280x720. In the last case
  // the pivot is the bottom-left corner: it lands at (640 + 10, 360 - 30) = (650, 330), and a
  // height of 50 puts the top at 280.
  const Case cases[] = {
      {"top-left corner", kTopLeftButton, {20, 20, 200, 80}},
      {"bottom-right corner", kBottomRightButton, {1060, 620, 200, 80}},
      {"stretch with insets", kInsetPanel, {20, 20, 1240, 680}},
      {"top bar", kTopBar, {0, 0, 1280, 60}},
      {"centred", kCentred, {590, 310, 100, 100}},
      {"offset moves the pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 50}, {10, -30}}, {650, 280, 100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectRect(widget(c.name, c.place).getComponent<RectLayout>()->screenRect(), c.expected);
  }
}

TEST_F(RectLayoutTest, CornerAndStretchLayoutsHoldOnEveryAspectRatio) {
  // The layouts are fetched once and read again after each resize, so screenRect() has to reflect
  // the new screen size without being told to refresh.
  const RectLayout& topLeft = *widget("tl", kTopLeftButton).getComponent<RectLayout>();
  const RectLayout& bottomRight = *widget("br", kBottomRightButton).getComponent<RectLayout>();
  const RectLayout& inset = *widget("inset", kInsetPanel).getComponent<RectLayout>();
  const RectLayout& centred = *widget("centre", kCentred).getComponent<RectLayout>();

  const Vec2 screens[] = {{1920, 1080}, {1024, 768}, {2400, 1080}, {1080, 2340}};
  for (const Vec2 screen : screens) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    canvas.setScreenSize(screen.x, screen.y);
    // The expectations are built from the canvas's own scale, so this test checks layout relative
    // to it; the scale values themselves are checked in ScaleFactorBlendsWidthAndHeightMatch.
    const float s = canvas.scaleFactor();
    // Corner widgets keep their margin and size in scaled units and stay on screen.
    expectRect(topLeft.screenRect(), {20 * s, 20 * s, 200 * s, 80 * s});
    const Rect br = bottomRight.screenRect();
    EXPECT_NEAR(br.right(), screen.x - 20 * s, 1e-3f);
    EXPECT_NEAR(br.bottom(), screen.y - 20 * s, 1e-3f);
    EXPECT_NEAR(br.width, 200 * s, 1e-3f);
    EXPECT_GE(br.left(), 0.0f);
    // A stretched panel follows the screen, inset by scaled margins.
    expectRect(inset.screenRect(), {20 * s, 20 * s, screen.x - 40 * s, screen.y - 40 * s});
    const Rect middle = centred.screenRect();
    EXPECT_NEAR(middle.center().x, screen.x / 2, 1e-3f);
    EXPECT_NEAR(middle.center().y, screen.y / 2, 1e-3f);
  }
}

TEST_F(RectLayoutTest, NestedWidgetsResolveInsideTheirParentThroughPlainObjects) {
  canvas.setScreenSize(2560, 1440);  // scale 2
  GameObject& panel = widget("panel", {{0, 0}, {0, 0}, {0, 0}, {400, 300}, {100, 50}});
  // The group has no RectLayout, so the close button must resolve against the panel's rect, two
  // levels up.
  GameObject& group = engine.createObject("group (no layout)", &panel);
  GameObject& close = widget("close", {{1, 0}, {1, 0}, {1, 0}, {40, 40}, {-10, 10}}, &group);
  const RectLayout& layout = *close.getComponent<RectLayout>();

  expectRect(panel.getComponent<RectLayout>()->screenRect(), {200, 100, 800, 600});
  // The panel's right edge is 200 + 800 = 1000. The offset of -10 becomes -20 and the width of 40
  // becomes 80, so the left edge is 900; the top is 100 + 20 = 120.
  expectRect(layout.screenRect(), {200 + 800 - 20 - 80, 100 + 20, 80, 80});
  expectRect(layout.screenRect(), layout.computeRect({200, 100, 800, 600}, 2.0f));
}

TEST_F(RectLayoutTest, WidgetWithoutCanvasLaysOutFromTheOrigin) {
  GameObject& loose = engine.createObject("loose");
  RectLayout& layout = loose.addComponent<RectLayout>();
  layout.setAnchors({0, 0}, {1, 1});
  layout.setOffset({5, 5});
  // Without a canvas the parent area is empty and the scale is 1, so the stretched anchors add
  // nothing to the default 100x100 size. The centre pivot sits at (5, 5), which puts the corner at
  // 5 - 50 = -45.
  expectRect(layout.screenRect(), {-45, -45, 100, 100});
}

// Turns the nodes into names in list order, so a wrong order can be read directly from the failure
// message.
std::vector<std::string> namesOf(const UiDrawList& list) {
  std::vector<std::string> names;
  for (const UiNode& node : list.nodes()) names.push_back(node.object->name());
  return names;
}

TEST_F(RectLayoutTest, DrawOrderPutsParentsFirstChildrenInOrderCanvasesBySortOrder) {
  GameObject& a = boxAt("a", 0, 0);
  boxAt("a1", 0, 0, &a);
  GameObject& a2 = boxAt("a2", 0, 0, &a);
  boxAt("a2x", 0, 0, &a2);
  boxAt("b", 0, 0);
  GameObject& hidden = boxAt("hidden", 0, 0);
  boxAt("hiddenChild", 0, 0, &hidden);
  hidden.setActive(false);

  GameObject& overlayObject = engine.createObject("overlay");
  overlayObject.addComponent<Canvas>().setSortOrder(5);
  boxAt("popup", 0, 0, &overlayObject);
  GameObject& backObject = engine.createObject("back");
  backObject.addComponent<Canvas>().setSortOrder(-1);
  boxAt("backdrop", 0, 0, &backObject);
  GameObject& offObject = engine.createObject("off");
  offObject.addComponent<Canvas>().setEnabled(false);
  boxAt("neverDrawn", 0, 0, &offObject);

  UiDrawList list;
  list.rebuild(engine);
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"backdrop", "a", "a1", "a2", "a2x", "b", "popup"}));
  // Node 4 is a2x, three levels below the canvas object by way of a and a2; the canvas object
  // itself has no node.
  EXPECT_EQ(list.nodes()[4].depth, 3);

  // Switched off and on again, a canvas keeps its place among canvases of its sort order.
  GameObject& laterObject = engine.createObject("later");
  laterObject.addComponent<Canvas>();
  boxAt("laterBox", 0, 0, &laterObject);
  // If a canvas were placed by when it was last switched on, laterBox would now come before a.
  canvasObject.setActive(false);
  canvasObject.setActive(true);
  list.rebuild(engine);
  EXPECT_EQ(namesOf(list),
            (std::vector<std::string>{"backdrop", "a", "a1", "a2", "a2x", "b", "laterBox", "popup"}));
}

// The drawer reads the canvases that are on from their own list: one
// switched on late still draws in the order it was made among equal sort
// orders, at the window size the others were given; switched off,
// deactivated or destroyed, it leaves the list.
TEST_F(RectLayoutTest, CanvasesComingOnLateDrawInMadeOrderAtTheWindowSize) {
  boxAt("first", 0, 0);
  GameObject& lateObject = engine.createObject("late");
  Canvas& late = lateObject.addComponent<Canvas>();
  // Switched off before the sizes are handed out, so the loop over onIn() skips this canvas and it
  // has to pick up 1920x1080 when it comes on.
  late.setEnabled(false);
  boxAt("lateBox", 0, 0, &lateObject);
  GameObject& nextObject = engine.createObject("next");
  nextObject.addComponent<Canvas>();
  boxAt("nextBox", 0, 0, &nextObject);
  for (Canvas* on : Canvas::onIn(engine)) on->setScreenSize(1920, 1080);

  UiDrawList list;
  list.rebuild(engine);
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"first", "nextBox"}));
  late.setEnabled(true);
  EXPECT_EQ(late.screenSize(), Vec2(1920, 1080));
  list.rebuild(engine);
  // The late canvas was made before the next one, so its box goes between the two although it was
  // switched on last.
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"first", "lateBox", "nextBox"}));

  nextObject.setActive(false);
  list.rebuild(engine);
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"first", "lateBox"}));
  nextObject.setActive(true);
  engine.destroy(lateObject);
  engine.tick(1.0f / 60.0f);
  list.rebuild(engine);
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"first", "nextBox"}));
  // The fixture's canvas and the reactivated one remain; the destroyed one is gone from the list.
  EXPECT_EQ(Canvas::onIn(engine).size(), 2u);
}

TEST_F(RectLayoutTest, DrawListCarriesPanelAlphaAndLocksDown) {
  GameObject& dialog = boxAt("dialog", 0, 0);
  Panel& fade = dialog.addComponent<Panel>();
  fade.setAlpha(0.5f);
  GameObject& inner = boxAt("inner", 0, 0, &dialog);
  Panel& innerFade = inner.addComponent<Panel>();
  innerFade.setAlpha(0.5f);
  innerFade.setInteractable(false);
  boxAt("leaf", 0, 0, &inner);

  UiDrawList list;
  list.rebuild(engine);
  ASSERT_EQ(list.nodes().size(), 3u);
  EXPECT_FLOAT_EQ(list.nodes()[0].alpha, 0.5f);
  EXPECT_TRUE(list.nodes()[0].interactable);
  // The leaf has no panel of its own; it gets the product of those above it, 0.5 * 0.5 = 0.25, and
  // the inner panel's lock. The dialog at node 0 stays interactable, as locks pass down and not
  // up.
  EXPECT_FLOAT_EQ(list.nodes()[2].alpha, 0.25f);
  EXPECT_FALSE(list.nodes()[2].interactable);

  innerFade.setEnabled(false);  // a disabled panel has no say
  list.rebuild(engine);
  EXPECT_FLOAT_EQ(list.nodes()[2].alpha, 0.5f);
  EXPECT_TRUE(list.nodes()[2].interactable);
}

}  // namespace
}  // namespace ww::test

TEST(RectLayoutScale, LocalScaleShrinksTheRectAboutItsPivotAndItsChildren) {
  ww::Engine engine;
  ww::GameObject& canvasObject = engine.createObject("canvas");
  auto& canvas = canvasObject.addComponent<ww::Canvas>();
  canvas.setScreenSize(1280, 720);
  ww::GameObject& panel = engine.createObject("panel", &canvasObject);
  auto& layout = panel.addComponent<ww::RectLayout>();
  layout.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  layout.setSize({400, 200});
  ww::GameObject& child = engine.createObject("child", &panel);
  auto& inner = child.addComponent<ww::RectLayout>();
  // Full stretch with zero extra size makes the child's rect equal to the panel's, so its width
  // shows whether the panel's scale reaches children.
  inner.setAnchors({0, 0}, {1, 1});
  inner.setSize({0, 0});

  const ww::Rect full = layout.screenRect();
  // The panel goes from 400x200 at x = 440 to 200x100 at x = 540; its centre stays at 640.
  panel.transform().setLocalScale(ww::Vec3(0.5f));
  const ww::Rect half = layout.screenRect();
  EXPECT_FLOAT_EQ(half.width, full.width * 0.5f);
  EXPECT_FLOAT_EQ(half.height, full.height * 0.5f);
  EXPECT_FLOAT_EQ(half.x + half.width / 2, full.x + full.width / 2);  // about the centre pivot
  EXPECT_FLOAT_EQ(inner.screenRect().width, half.width);
  panel.transform().setLocalScale(ww::Vec3(0.0f));
  EXPECT_FLOAT_EQ(layout.screenRect().width, 0.0f);
}
