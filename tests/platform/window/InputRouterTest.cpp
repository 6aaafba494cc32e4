// Window input routing: presses the UI takes never reach the joystick, a
// press on an empty spot plants the stick only where there is a player,
// the pointer stays with whoever took it, keys and the pad feed the stick,
// Escape toggles the scene's pause and resume buttons, and losing focus or
// changing scene lets go of everything.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/FunctionSceneSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectLayout.h"
#include "platform/window/InputRouter.h"
#include "platform/window/PauseShortcut.h"

namespace ww {
namespace {

struct PauseProbe : Component {
  int paused = 0, resumed = 0;
  void PausarJogo() { ++paused; }
  void DespausarJogo() { ++resumed; }
};

class InputRouterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TypeRegistry::global()
        .add<PauseProbe>("InputRouterTest.PauseProbe")
        .op("PausarJogo", &PauseProbe::PausarJogo)
        .op("DespausarJogo", &PauseProbe::DespausarJogo);
  }

  InputRouterTest() {
    GameObject& root = engine.createObject("canvas");
    root.addComponent<Canvas>().setScreenSize(1280, 720);
    canvas = &root;
    probe = &engine.createObject("pause").addComponent<PauseProbe>();
  }

  GameObject& widget(const char* name, Rect rect) {
    GameObject& object = engine.createObject(name, canvas);
    RectLayout& layout = object.addComponent<RectLayout>();
    layout.setAnchor({0, 0});
    layout.setPivot({0, 0});
    layout.setOffset({rect.x, rect.y});
    layout.setSize({rect.width, rect.height});
    return object;
  }
  Button& button(const char* name, Rect rect, const char* operation = nullptr) {
    GameObject& object = widget(name, rect);
    Button& b = object.addComponent<Button>();
    b.clicked.subscribe([this, name] { clicks.push_back(name); });
    if (operation) b.addOnClick(Binding{Ref<Component>(probe), operation, FieldValue::null()});
    return b;
  }
  void addPlayer() { joystick.setFocus(&engine.createObject("tornado")); }

  Engine engine;
  Joystick joystick;
  InputRouter router{engine, joystick};
  GameObject* canvas = nullptr;
  PauseProbe* probe = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(InputRouterTest, TheUiTakesPressesOnItsWidgetsBeforeTheJoystick) {
  addPlayer();
  button("play", {100, 100, 200, 80});
  router.pointerDown(0, {150, 140});
  EXPECT_EQ(router.ownerOf(0), InputRouter::Owner::ui);
  router.pointerMove(0, {400, 400});  // dragging off a button steers nothing
  EXPECT_FALSE(joystick.visible());
  router.pointerMove(0, {160, 150});
  router.pointerUp(0, {160, 150});
  EXPECT_EQ(clicks, std::vector<std::string>{"play"});

  router.pointerDown(0, {700, 500});
  EXPECT_EQ(router.ownerOf(0), InputRouter::Owner::joystick);
  EXPECT_TRUE(joystick.visible());
  router.pointerMove(0, {700 + 200, 500});  // across a button's spot: still the stick's pointer
  EXPECT_GT(joystick.horizontal(), 0.9f);
  router.pointerUp(0, {900, 500});
  EXPECT_FALSE(joystick.visible());
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(InputRouterTest, WidgetsThatRefuseThePressStillKeepItFromTheJoystick) {
  addPlayer();
  button("locked", {100, 100, 200, 80}).setInteractable(false);
  widget("backdrop", {600, 0, 600, 300}).addComponent<Image>().setBlocksPointer(true);
  widget("decoration", {0, 400, 300, 300}).addComponent<Image>();  // not blocking: the stick may start here
  for (Vec2 press : {Vec2(150, 140), Vec2(900, 100)}) {
    router.pointerDown(3, press);
    EXPECT_EQ(router.ownerOf(3), InputRouter::Owner::none);
    EXPECT_FALSE(joystick.visible());
    router.pointerUp(3, press);
  }
  router.pointerDown(3, {100, 500});
  EXPECT_TRUE(joystick.visible());
  router.pointerUp(3, {100, 500});

  // A faded-out, locked panel (a menu put away) shows nothing, so it keeps nothing from the stick.
  GameObject& hidden = widget("put-away", {0, 300, 1280, 120});
  Panel& panel = hidden.addComponent<Panel>();
  panel.setAlpha(0);
  panel.setInteractable(false);
  hidden.addComponent<Button>();
  router.pointerDown(4, {640, 340});
  EXPECT_EQ(router.ownerOf(4), InputRouter::Owner::joystick);
}

TEST_F(InputRouterTest, WithoutAPlayerAnEmptyPressPlantsNoStick) {
  router.pointerDown(0, {700, 500});
  EXPECT_EQ(router.ownerOf(0), InputRouter::Owner::none);
  EXPECT_FALSE(joystick.visible());
  router.pointerUp(0, {700, 500});
  // A tag is no focus: only the object the game names counts, while it lives.
  engine.createObject("tagged").setTag("Player");
  router.pointerDown(1, {700, 500});
  EXPECT_EQ(router.ownerOf(1), InputRouter::Owner::none);
  router.pointerUp(1, {700, 500});
  GameObject& focus = engine.createObject("focus");
  joystick.setFocus(&focus);
  engine.destroy(focus);
  engine.tick(1.0f / 60.0f);
  router.pointerDown(2, {700, 500});
  EXPECT_EQ(router.ownerOf(2), InputRouter::Owner::none);
}

TEST_F(InputRouterTest, KeysAndThePadFeedTheJoystick) {
  const struct {
    WindowKey key;
    float h, v;
  } cases[] = {{WindowKey::w, 0, 1}, {WindowKey::up, 0, 1}, {WindowKey::s, 0, -1}, {WindowKey::down, 0, -1},
               {WindowKey::a, -1, 0}, {WindowKey::left, -1, 0}, {WindowKey::d, 1, 0}, {WindowKey::right, 1, 0}};
  for (const auto& c : cases) {
    router.key(c.key, true);
    EXPECT_FLOAT_EQ(joystick.horizontal(), c.h);
    EXPECT_FLOAT_EQ(joystick.vertical(), c.v);
    router.key(c.key, false);
    EXPECT_FLOAT_EQ(joystick.horizontal(), 0);
    EXPECT_FLOAT_EQ(joystick.vertical(), 0);
  }
  router.gamepadStick(0, -1);  // pads report up as negative y
  EXPECT_GT(joystick.vertical(), 0.9f);
}

TEST_F(InputRouterTest, EscapePressesTheResumeButtonWhileOneIsUpElseThePauseButton) {
  router.key(WindowKey::escape, true);
  EXPECT_EQ(probe->paused + probe->resumed, 0) << "no such button: nothing happens";
  Button& pause = button("pause", {60, 0, 50, 50}, PauseShortcut::kPauseOperation);
  Button& resume = button("resume", {0, 0, 50, 50}, PauseShortcut::kResumeOperation);
  resume.setInteractable(false);  // the pause screen is down
  router.key(WindowKey::escape, true);
  router.key(WindowKey::escape, false);  // the release does nothing
  EXPECT_EQ(probe->paused, 1);
  EXPECT_EQ(clicks, std::vector<std::string>{"pause"});
  resume.setInteractable(true);  // the pause screen is up; the pause button stays clickable under it
  router.key(WindowKey::escape, true);
  EXPECT_EQ(probe->resumed, 1);
  EXPECT_EQ(probe->paused, 1) << "Escape while paused resumes instead of pausing again";
  resume.setInteractable(false);
  pause.setInteractable(false);
  router.key(WindowKey::escape, true);
  EXPECT_EQ(probe->paused + probe->resumed, 2) << "a button that cannot be clicked is not pressed";
}

TEST_F(InputRouterTest, FocusLossAndSceneChangesLetGoOfEverything) {
  addPlayer();
  router.key(WindowKey::d, true);
  router.pointerDown(0, {700, 500});
  Button& held = button("held", {100, 100, 100, 100});
  router.pointerDown(1, {150, 150});
  EXPECT_TRUE(held.pressed());
  router.focusChanged(false);
  EXPECT_FALSE(joystick.visible());
  EXPECT_FLOAT_EQ(joystick.horizontal(), 0);
  EXPECT_FALSE(held.pressed());
  router.pointerUp(1, {150, 150});
  EXPECT_TRUE(clicks.empty()) << "a press from before the focus loss does not click";

  auto scenes = std::make_shared<FunctionSceneSource>();
  scenes->add("Next", [](Engine&) {});
  engine.addSceneSource(scenes);
  router.pointerDown(0, {700, 500});
  ASSERT_TRUE(engine.loadSceneNow("Next"));
  EXPECT_EQ(router.ownerOf(0), InputRouter::Owner::none);
  EXPECT_FALSE(joystick.visible());
}

}  // namespace
}  // namespace ww
