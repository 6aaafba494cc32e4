// Pointer routing: the top-most clickable widget under a point, presses that
// click only when released inside, slider drags, hover and pointer ownership.
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiInput.h"

namespace ww::test {
namespace {

class UiInputTest : public UiFixture {
 protected:
  Button& buttonAt(const std::string& name, float x, float y, GameObject* parent = nullptr) {
    GameObject& object = boxAt(name, x, y, parent);
    Button& button = object.addComponent<Button>();
    button.clicked.subscribe([this, name] { clicks.push_back(name); });
    return button;
  }
  std::string topAt(Vec2 point) {
    const UiInput::Hit hit = input.hitTest(point);
    if (hit.button) return hit.button->gameObject().name();
    if (hit.slider) return hit.slider->gameObject().name();
    return "";
  }

  UiInput input{engine};
  std::vector<std::string> clicks;
};

TEST_F(UiInputTest, HitTestPicksTheTopMostInDrawOrder) {
  Button& under = buttonAt("under", 0, 0);
  buttonAt("over", 50, 50);                // later sibling: drawn on top
  Button& parent = buttonAt("parent", 300, 0);
  buttonAt("child", 0, 0, &parent.gameObject());  // children draw over parents
  GameObject& popupCanvas = engine.createObject("popupCanvas");
  popupCanvas.addComponent<Canvas>().setSortOrder(10);
  GameObject& lowCanvas = engine.createObject("lowCanvas");  // made later, sorted lower
  lowCanvas.addComponent<Canvas>().setSortOrder(-10);
  buttonAt("popup", 500, 0, &popupCanvas);
  buttonAt("belowEverything", 500, 0, &lowCanvas);

  EXPECT_EQ(topAt({10, 10}), "under");
  EXPECT_EQ(topAt({60, 60}), "over");
  EXPECT_EQ(topAt({99, 99}), "over");
  EXPECT_EQ(topAt({140, 140}), "over");
  EXPECT_EQ(topAt({310, 10}), "child");
  EXPECT_EQ(topAt({550, 50}), "popup");
  EXPECT_EQ(topAt({700, 700}), "");
  EXPECT_EQ(topAt({100, 10}), "");  // right edge of "under" is outside it (half-open)
  (void)under;
}

TEST_F(UiInputTest, HitTestLooksPastWidgetsThatCannotTakeThePointer) {
  buttonAt("bottom", 0, 0);
  Button& middle = buttonAt("middle", 0, 0);
  Button& top = buttonAt("top", 0, 0);
  EXPECT_EQ(topAt({50, 50}), "top");
  top.setInteractable(false);
  EXPECT_EQ(topAt({50, 50}), "middle");
  middle.gameObject().setActive(false);
  EXPECT_EQ(topAt({50, 50}), "bottom");
  middle.gameObject().setActive(true);
  middle.gameObject().addComponent<Panel>().setInteractable(false);
  EXPECT_EQ(topAt({50, 50}), "bottom");
  top.setInteractable(true);
  top.setEnabled(false);
  EXPECT_EQ(topAt({50, 50}), "bottom");
}

TEST_F(UiInputTest, BlockingImageHidesWhatIsUnderIt) {
  buttonAt("map", 0, 0);
  GameObject& backdrop = boxAt("backdrop", 0, 0);
  Image& shade = backdrop.addComponent<Image>();
  EXPECT_EQ(topAt({50, 50}), "map");  // a plain image lets the pointer through
  shade.setBlocksPointer(true);
  EXPECT_EQ(topAt({50, 50}), "");
  buttonAt("ok", 0, 0, &backdrop);
  EXPECT_EQ(topAt({50, 50}), "ok");
  backdrop.setActive(false);
  EXPECT_EQ(topAt({50, 50}), "map");
}

TEST_F(UiInputTest, ReleaseInsideClicksReleaseOutsideDoesNot) {
  Button& play = buttonAt("play", 0, 0);
  ASSERT_TRUE(input.pointerDown(1, {20, 20}));
  EXPECT_EQ(play.visualState(), ButtonVisual::pressed);
  input.pointerDrag(1, {300, 300});
  EXPECT_EQ(play.visualState(), ButtonVisual::normal);  // pressed look leaves with the finger
  input.pointerDrag(1, {50, 50});
  EXPECT_EQ(play.visualState(), ButtonVisual::pressed);
  EXPECT_TRUE(input.pointerUp(1, {60, 60}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
  EXPECT_EQ(play.visualState(), ButtonVisual::normal);

  ASSERT_TRUE(input.pointerDown(1, {20, 20}));
  EXPECT_FALSE(input.pointerUp(1, {300, 300}));
  EXPECT_FALSE(input.pointerDown(2, {300, 300}));  // nothing there
  EXPECT_FALSE(input.pointerUp(2, {20, 20}));      // that pointer never pressed the button
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiInputTest, ButtonThatGoesAwayMidPressNeitherClicksNorCrashes) {
  Button& quit = buttonAt("quit", 0, 0);
  ASSERT_TRUE(input.pointerDown(1, {20, 20}));
  quit.setInteractable(false);
  EXPECT_FALSE(input.pointerUp(1, {20, 20}));

  quit.setInteractable(true);
  ASSERT_TRUE(input.pointerDown(1, {20, 20}));
  engine.destroy(quit.gameObject());
  engine.tick(0.016f);
  input.pointerDrag(1, {30, 30});
  EXPECT_FALSE(input.pointerUp(1, {20, 20}));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiInputTest, SliderFollowsItsPointerAlongTheTrack) {
  canvas.setScreenSize(2560, 1440);  // scale 2: the track is 400..800 px
  GameObject& object = widget("volume", {{0, 0}, {0, 0}, {0, 0}, {200, 20}, {200, 100}});
  Slider& volume = object.addComponent<Slider>();
  volume.setRange(0, 10);
  std::vector<float> changes;
  volume.valueChanged.subscribe([&](float v) { changes.push_back(v); });

  ASSERT_TRUE(input.pointerDown(7, {500, 210}));
  EXPECT_FLOAT_EQ(volume.value(), 2.5f);
  input.pointerDrag(7, {700, 900});  // off the track vertically: still dragging
  EXPECT_FLOAT_EQ(volume.value(), 7.5f);
  input.pointerDrag(7, {2000, 900});
  EXPECT_FLOAT_EQ(volume.value(), 10.0f);
  input.pointerDrag(7, {2100, 0});  // beyond the end again: no new change
  EXPECT_FALSE(input.pointerUp(7, {100, 0}));
  EXPECT_FLOAT_EQ(volume.value(), 0.0f);
  EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10.0f, 0.0f}));

  input.pointerDrag(7, {600, 210});  // released: moving no longer drags
  EXPECT_FLOAT_EQ(volume.value(), 0.0f);

  volume.setVertical(true);  // bottom of the track is the minimum
  ASSERT_TRUE(input.pointerDown(8, {500, 230}));
  EXPECT_FLOAT_EQ(volume.value(), 2.5f);
}

// The knob overhangs the track's ends by half its side (18 px here): a press
// on the part that overhangs takes the slider too, as a player aims at the knob.
TEST_F(UiInputTest, ASliderIsGrabbedAnywhereOnItsKnob) {
  canvas.setScreenSize(2560, 1440);  // scale 2: the track is 400..800 px, 200..240 down
  GameObject& object = widget("volume", {{0, 0}, {0, 0}, {0, 0}, {200, 20}, {200, 100}});
  Slider& volume = object.addComponent<Slider>();
  volume.setRange(0, 10);
  volume.setValue(10);
  ASSERT_TRUE(input.pointerDown(1, {812, 220}));  // the knob's outer half at full volume
  EXPECT_FLOAT_EQ(volume.value(), 10.0f);
  input.pointerDrag(1, {600, 220});
  EXPECT_FLOAT_EQ(volume.value(), 5.0f);
  input.pointerUp(1, {600, 220});
  EXPECT_FALSE(input.pointerDown(2, {825, 220}));  // beyond the knob: nothing
  volume.setValue(0);
  ASSERT_TRUE(input.pointerDown(3, {388, 220}));
  EXPECT_FLOAT_EQ(volume.value(), 0.0f);
}

TEST_F(UiInputTest, PointersHoldTheirOwnWidgetsAndHoverFollowsAFreeMouse) {
  Button& left = buttonAt("left", 0, 0);
  Button& right = buttonAt("right", 200, 0);
  ASSERT_TRUE(input.pointerDown(1, {50, 50}));
  ASSERT_TRUE(input.pointerDown(2, {250, 50}));
  EXPECT_TRUE(input.pointerUp(2, {250, 50}));
  EXPECT_TRUE(left.pressed());
  EXPECT_TRUE(input.pointerUp(1, {50, 50}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"right", "left"}));

  input.pointerDrag(0, {50, 50});
  EXPECT_EQ(left.visualState(), ButtonVisual::hovered);
  input.pointerDrag(0, {250, 50});
  EXPECT_FALSE(left.hovered());
  EXPECT_TRUE(right.hovered());
  input.cancelAll();
  EXPECT_EQ(right.visualState(), ButtonVisual::normal);
}

}  // namespace
}  // namespace ww::test
